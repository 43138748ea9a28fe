#pragma once

#include <cstddef>
#include <functional>

class QTextDocument;

namespace rtf {

// A document too long to be held whole, such as the report of a line of
// thousands of wells: made part by part while it is written, so that
// writing it holds one part at a time and costs what its parts cost. Each
// part is a document of its own, and each part after the first begins on a
// page of its own. The first part's default font, page margins and
// information (DocumentInfo.h) stand for the whole.
//
// A writer may go through the parts more than once (a page layout counts
// the pages before it prints the first), so asking for a part again gives
// the same document again.
class DocumentParts {
public:
    virtual ~DocumentParts() = default;

    virtual std::size_t partCount() const = 0;

    // Part `index`, the writer's to read until it asks for another part or
    // piece.
    virtual const QTextDocument& part(std::size_t index) = 0;

    // A part whose one table is too long for a document of its own (a
    // summary of thousands of rows) is made piece by piece: the number of
    // the table's body rows (those below its header rows), or 0 for a part
    // made whole.
    virtual int tableRows(std::size_t index) const;

    // Part `index` with only the body rows [first, first + count) of its
    // table, after the table's header rows: with what stands before the
    // table only when `first` is 0, and with what stands after it only when
    // the piece reaches the last row. `count` may be 0: the header rows
    // alone. Valid as part() is.
    virtual const QTextDocument& piece(std::size_t index, int first, int count);
};

// Told how many of `total` steps of a long piece of work are done; returning
// false gives the work up.
using Progress = std::function<bool(std::size_t done, std::size_t total)>;

// Puts `parts` one after the other into `document`, each part after the
// first from a new page, a table made piece by piece whole: the document a
// window shows and edits. The document takes the first part's default font,
// page margins and information. Progress is told after each part; false
// when it gave up, the document then holding the parts so far.
bool joinParts(DocumentParts& parts, QTextDocument& document, const Progress& progress = {});

}  // namespace rtf
