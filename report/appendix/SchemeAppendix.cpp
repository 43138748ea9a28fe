#include "report/appendix/SchemeAppendix.h"

#include "report/rtf/DocumentPictures.h"

#include <QImage>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace reportappendix {

QSizeF schemePictureSize(const QSizeF& picture)
{
    if (picture.width() <= kLargestSchemePicture.width() &&
        picture.height() <= kLargestSchemePicture.height())
        return picture;
    return picture.scaled(kLargestSchemePicture, Qt::KeepAspectRatio);
}

void appendSchemeAppendix(QTextDocument& document, const QImage& drawing,
                          const QString& description)
{
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    const QTextCharFormat body = cursor.charFormat();
    cursor.beginEditBlock();

    QTextBlockFormat titleBlock;
    titleBlock.setAlignment(Qt::AlignHCenter);
    titleBlock.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    titleBlock.setBottomMargin(8);
    QTextCharFormat title = body;
    title.setFontWeight(QFont::Bold);
    if (body.fontPointSize() > 0)
        title.setFontPointSize(body.fontPointSize() + 2);
    cursor.insertBlock(titleBlock, title);
    cursor.insertText(kSchemeAppendixTitle, title);

    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    cursor.insertBlock(centred, body);
    rtf::insertPicture(cursor, drawing, schemePictureSize(drawing.size()));
    centred.setTopMargin(4);
    cursor.insertBlock(centred, body);
    cursor.insertText(description, body);
    cursor.endEditBlock();
}

}  // namespace reportappendix
