#pragma once

#include "report/print/PageBreaks.h"

#include <QTextDocument>

#include <memory>
#include <vector>

class QPaintDevice;

namespace reportpage {

// The copy of the report's text, or of the text between the positions
// `begin` and `end` of it (-1: its end), that is set for the page: measured
// with the device's fonts in the device's pixels, `textWidth` wide, with no
// margin around it (its place on the page is fixed), Arial 10 pt for text
// without a font of its own, and font sizes given in screen pixels turned
// into points so that they print as large as they look on the screen. The
// copy is laid out once, for the device, whatever its length.
std::unique_ptr<QTextDocument> textForPage(const QTextDocument& document, QPaintDevice& device,
                                           qreal textWidth, int begin = 0, int end = -1);

// Where every laid-out line of `text` lies, in the text's coordinates, and
// every row of its tables, which a page break keeps whole as it keeps a
// line.
std::vector<LineSpan> lineSpans(const QTextDocument& text);

// Where `text` must begin a new page: at the top of each paragraph that
// starts a page of its own and below each that ends one, in the text's
// coordinates.
std::vector<qreal> forcedPageTops(const QTextDocument& text);

// The header rows of the tables of `text` (QTextTableFormat::headerRowCount)
// with the rows below them, in the text's coordinates.
std::vector<RepeatedRows> repeatedRows(const QTextDocument& text);

// Where the first table of `text` begins, at the outer edge of its border;
// 0 without a table.
qreal firstTableTop(const QTextDocument& text);

// The body rows of the first table of `text`, top to bottom, in the text's
// coordinates; none without a table.
std::vector<LineSpan> firstTableBodyRows(const QTextDocument& text);

}  // namespace reportpage
