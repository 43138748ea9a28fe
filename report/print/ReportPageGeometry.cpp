#include "ReportPageGeometry.h"

#include <QMarginsF>
#include <QPageSize>

namespace reportpage {

namespace {

constexpr qreal kMillimetresPerInch = 25.4;

}  // namespace

QPageLayout pageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

PageFrame PageFrame::forDevice(qreal dpiX, qreal dpiY, const QSizeF& printable)
{
    const qreal xScale = dpiX / kMillimetresPerInch;
    const qreal yScale = dpiY / kMillimetresPerInch;
    const auto toPixels = [=](const QRectF& mm) {
        return QRectF(mm.x() * xScale, mm.y() * yScale, mm.width() * xScale,
                      mm.height() * yScale);
    };
    const auto pointToPixels = [=](const QPointF& mm) {
        return QPointF(mm.x() * xScale, mm.y() * yScale);
    };

    PageFrame frame;
    frame.printable = printable;
    frame.logo = toPixels(logoMm);
    frame.rule = toPixels(ruleMm);
    frame.firstPageText = pointToPixels(firstPageTextMm);
    frame.laterPageText = pointToPixels(laterPageTextMm);
    frame.textWidth = textWidthMm * xScale;
    return frame;
}

}  // namespace reportpage
