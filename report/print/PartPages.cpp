/*
 * Fixes once where a laid-out text is cut into pages, then tells which windows of it each page
 * shows. The constructor works out the page tops from the line spans, the forced breaks and the
 * repeated header rows, and slices() reads those tops and the same header rows to place a page's
 * content.
 */
#include "report/print/PartPages.h"

#include "report/print/PageText.h"

#include <algorithm>

// The initialisers run in the order the members are declared, so text_ already holds the document
// when repeatedRows() reads it.
PartPages::PartPages(std::unique_ptr<QTextDocument> text, const reportpage::PageFrame& frame,
                     bool startsReport, bool continuesTable)
    : text_(std::move(text)), frame_(frame), startsReport_(startsReport),
      repeated_(reportpage::repeatedRows(*text_))
{
    const qreal start = continuesTable ? reportpage::firstTableTop(*text_) : 0;
    tops_ = reportpage::pageTops(reportpage::lineSpans(*text_), pageHeight(0), pageHeight(1),
                                 reportpage::forcedPageTops(*text_), repeated_, start);
}

qreal PartPages::pageHeight(int index) const
{
    return index == 0 && startsReport_ ? frame_.firstPageTextHeight()
                                       : frame_.laterPageTextHeight();
}

std::vector<PartPages::Slice> PartPages::slices(int index) const
{
    const qreal top = this->top(index);
    qreal height = pageHeight(index);
    const qreal left = frame_.reachLeft -
                       (index == 0 && startsReport_ ? frame_.firstPageText : frame_.laterPageText).x();
    const qreal width = frame_.reachRight - frame_.reachLeft;
    std::vector<Slice> slices;
    qreal below = 0;
    if (const reportpage::RepeatedRows* header = reportpage::repeatedAt(repeated_, top, height)) {
        slices.push_back({QRectF(left, header->header.top, width, header->height()), 0});
        below = header->height();
        height -= below;
    }
    qreal bottom = top + height;
    // The next page may begin before this one is full; without this limit its first lines would
    // show on both.
    if (index + 1 < count())
        bottom = std::min(bottom, this->top(index + 1));
    slices.push_back({QRectF(left, top, width, bottom - top), below});
    return slices;
}
