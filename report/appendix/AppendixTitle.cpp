#include "report/appendix/AppendixTitle.h"

#include <QFont>
#include <QString>
#include <QTextBlockFormat>
#include <QTextDocument>

namespace reportappendix {

AppendixStart beginAppendix(QTextDocument& document, const QString& title)
{
    AppendixStart start{QTextCursor(&document), {}};
    QTextCursor& cursor = start.cursor;
    cursor.movePosition(QTextCursor::End);
    start.body = cursor.charFormat();
    cursor.beginEditBlock();

    QTextBlockFormat titleBlock;
    titleBlock.setAlignment(Qt::AlignHCenter);
    titleBlock.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    titleBlock.setBottomMargin(8);
    QTextCharFormat titleFormat = start.body;
    titleFormat.setFontWeight(QFont::Bold);
    if (start.body.fontPointSize() > 0)
        titleFormat.setFontPointSize(start.body.fontPointSize() + 2);
    cursor.insertBlock(titleBlock, titleFormat);
    cursor.insertText(title, titleFormat);
    return start;
}

}  // namespace reportappendix
