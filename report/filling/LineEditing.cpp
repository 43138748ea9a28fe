#include "report/filling/LineEditing.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace reportdoc {

namespace {
constexpr int kLineBreakLength = 2;  // CR LF
}

int positionOf(const QTextDocument& document, int line, int column)
{
    // The place in CR LF text: every line before `line` with its break, plus the column.
    long long place = column;
    QTextBlock block = document.firstBlock();
    for (int i = 0; i < line; ++i) {
        place += (block.isValid() ? block.length() - 1 : 0) + kLineBreakLength;
        if (block.isValid())
            block = block.next();
    }
    // Walk the same text line by line to find where that place falls.
    for (block = document.firstBlock(); block.isValid(); block = block.next()) {
        const int length = block.length() - 1;
        if (place <= length)
            return block.position() + static_cast<int>(place);
        place -= length + kLineBreakLength;
        if (place < 0)  // between CR and LF: the start of the next line
            place = 0;
    }
    return document.characterCount() - 1;  // the end of the text
}

void InsertTextAt(QTextDocument& document, int line, int column, const QString& text)
{
    QTextCursor cursor(&document);
    cursor.setPosition(positionOf(document, line, column));
    cursor.insertText(text);
}

void deleteLine(QTextDocument& document, int line)
{
    const QTextBlock block = document.findBlockByNumber(line);
    if (line < 0 || !block.isValid())
        return;
    QTextCursor cursor(&document);
    const QTextBlock previous = block.previous();
    const QTextBlock next = block.next();
    if (previous.isValid()) {
        // Take the break in front of the line with it, so that every other
        // paragraph keeps its own format.
        cursor.setPosition(previous.position() + previous.length() - 1);
        cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
    } else if (next.isValid()) {
        const QTextBlockFormat nextFormat = next.blockFormat();
        cursor.setPosition(block.position());
        cursor.setPosition(next.position(), QTextCursor::KeepAnchor);
        cursor.removeSelectedText();
        cursor.setBlockFormat(nextFormat);
    } else {
        cursor.select(QTextCursor::BlockUnderCursor);
        cursor.removeSelectedText();
    }
}

}  // namespace reportdoc
