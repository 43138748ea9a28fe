#include "report/print/ReportPages.h"

#include <algorithm>

ReportPages::ReportPages(std::unique_ptr<QTextDocument> text, const reportpage::PageFrame& frame,
                         std::vector<qreal> pageTops,
                         const reportpage::PageDecoration* decoration)
    : text_(std::move(text)), frame_(frame), pageTops_(std::move(pageTops)),
      decoration_(decoration)
{
}

QPointF ReportPages::textOrigin(int index) const
{
    return index == 0 ? frame_.firstPageText : frame_.laterPageText;
}

qreal ReportPages::textHeight(int index) const
{
    return index == 0 ? frame_.firstPageTextHeight() : frame_.laterPageTextHeight();
}

QRectF ReportPages::textWindow(int index) const
{
    const qreal top = pageTops_.at(index);
    qreal bottom = top + textHeight(index);
    if (index + 1 < count())
        bottom = std::min(bottom, pageTops_.at(index + 1));
    const qreal left = frame_.reachLeft - textOrigin(index).x();
    return QRectF(left, top, frame_.reachRight - frame_.reachLeft, bottom - top);
}
