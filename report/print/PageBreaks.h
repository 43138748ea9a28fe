#pragma once

#include <QtGlobal>

#include <vector>

namespace reportpage {

// The vertical extent of one laid-out line of text, in document coordinates.
struct LineSpan {
    qreal top = 0;
    qreal bottom = 0;
};

// A table's header rows, which every page that begins within the rows below
// them, its body, shows again at its top above the body's rows. They are
// repeated only where they take less than half a page.
struct RepeatedRows {
    LineSpan header;
    LineSpan body;

    qreal height() const { return header.bottom - header.top; }
};

// The header rows a page `pageHeight` high that begins at `top` repeats, or
// null.
const RepeatedRows* repeatedAt(const std::vector<RepeatedRows>& repeated, qreal top,
                               qreal pageHeight);

// Splits a text whose lines take `lines` (in any order) into pages that hold
// `firstPageHeight` of it, then `laterPageHeight` each. Returns where each
// page begins in the text; the first page begins at 0 and there is always at
// least one page. Every line that does not fit whole on a page moves to the
// next one, which begins at the top of the highest such line, so a page may
// end a little above its full height. A break never falls inside a line, also
// where lines stand side by side (table cells), except when a line taller
// than a whole page has to be cut at the page bottom. A page also begins at
// each of `forcedTops` that lies below the top of the text (a paragraph that
// starts a page of its own), even when the page before has room left. A page
// that repeats a table's header rows (`repeated`) holds that much less. The
// first page may begin lower than the top of the text, at `start`: what
// stands above it is left out. Both heights must be positive
// (std::invalid_argument otherwise).
std::vector<qreal> pageTops(std::vector<LineSpan> lines, qreal firstPageHeight,
                            qreal laterPageHeight, std::vector<qreal> forcedTops = {},
                            const std::vector<RepeatedRows>& repeated = {}, qreal start = 0);

}  // namespace reportpage
