#include "report/editor/CaretPlace.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

namespace reporteditor {

namespace {
// A block not laid out yet shows as one line.
int displayLines(const QTextBlock& block)
{
    const QTextLayout* layout = block.layout();
    return layout && layout->lineCount() > 0 ? layout->lineCount() : 1;
}
}  // namespace

CaretPlace caretPlace(const QTextCursor& cursor)
{
    const QTextBlock caretBlock = cursor.block();
    CaretPlace place;
    for (QTextBlock block = cursor.document()->firstBlock(); block.isValid() && block != caretBlock;
         block = block.next())
        place.line += displayLines(block);

    const int offset = cursor.position() - caretBlock.position();
    const QTextLayout* layout = caretBlock.layout();
    const QTextLine line =
        layout && layout->lineCount() > 0 ? layout->lineForTextPosition(offset) : QTextLine();
    if (line.isValid()) {
        place.line += line.lineNumber();
        place.column = offset - line.textStart();
    } else {
        place.column = offset;
    }
    return place;
}

}  // namespace reporteditor
