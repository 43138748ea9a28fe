#include "report/rtf/DocumentParts.h"

#include "report/rtf/DocumentInfo.h"
#include "report/rtf/DocumentPictures.h"
#include "report/rtf/PageMargins.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace rtf {

int DocumentParts::tableRows(std::size_t) const { return 0; }

const QTextDocument& DocumentParts::piece(std::size_t index, int, int) { return part(index); }

namespace {

// The whole of part `index`, a table made in pieces with all its rows.
const QTextDocument& wholePart(DocumentParts& parts, std::size_t index)
{
    const int rows = parts.tableRows(index);
    return rows > 0 ? parts.piece(index, 0, rows) : parts.part(index);
}

// Appends `part` to `document` at `cursor`: from a new page unless it is the
// first. Copying text into a document keeps the format of the paragraph it
// is copied into, so a later part's first paragraph is made first in that
// part's own format.
void appendPart(QTextCursor& cursor, const QTextDocument& part, bool first)
{
    QTextDocument& document = *cursor.document();
    if (first) {
        document.setDefaultFont(part.defaultFont());
        if (const auto margins = storedPageMargins(part))
            setPageMargins(document, *margins);
        setDocumentInfo(document, documentInfo(part));
    } else {
        QTextBlockFormat opening = part.firstBlock().blockFormat();
        opening.setPageBreakPolicy(opening.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        cursor.insertBlock(opening, part.firstBlock().charFormat());
    }
    copyPictures(part, document);
    cursor.insertFragment(QTextDocumentFragment(&part));
}

}  // namespace

bool joinParts(DocumentParts& parts, QTextDocument& document, const Progress& progress)
{
    // Joining is no edit the user could take back.
    const bool undo = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    document.clear();
    QTextCursor cursor(&document);
    bool done = true;
    const std::size_t count = parts.partCount();
    for (std::size_t index = 0; index < count && done; ++index) {
        // One change of the document per part: a window's layout follows
        // each part once.
        cursor.beginEditBlock();
        appendPart(cursor, wholePart(parts, index), index == 0);
        cursor.endEditBlock();
        cursor.movePosition(QTextCursor::End);
        done = !progress || progress(index + 1, count);
    }
    document.setUndoRedoEnabled(undo);
    return done;
}

}  // namespace rtf
