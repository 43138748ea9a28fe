#pragma once

#include "report/print/PageBreaks.h"

#include <QTextDocument>

#include <memory>
#include <vector>

class QPaintDevice;

namespace reportpage {

// The copy of the report's text that is set for the page: measured with the
// device's fonts in the device's pixels, `textWidth` wide, with no margin
// around it (its place on the page is fixed), Arial 10 pt for text without a
// font of its own, and font sizes given in screen pixels turned into points
// so that they print as large as they look on the screen.
std::unique_ptr<QTextDocument> textForPage(const QTextDocument& document, QPaintDevice& device,
                                           qreal textWidth);

// Where every laid-out line of `text` lies, in the text's coordinates.
std::vector<LineSpan> lineSpans(const QTextDocument& text);

// Where `text` must begin a new page: at the top of each paragraph that
// starts a page of its own and below each that ends one, in the text's
// coordinates.
std::vector<qreal> forcedPageTops(const QTextDocument& text);

}  // namespace reportpage
