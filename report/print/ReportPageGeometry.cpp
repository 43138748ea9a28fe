#include "report/print/ReportPageGeometry.h"

#include <QMarginsF>
#include <QPageSize>
#include <QTransform>

namespace reportpage {

namespace {

constexpr qreal kMillimetresPerInch = 25.4;

}  // namespace

QPageLayout pageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
}

PageFrame PageFrame::forDevice(qreal dpiX, qreal dpiY, const QPageLayout& layout)
{
    const QTransform toPixels =
        QTransform::fromScale(dpiX / kMillimetresPerInch, dpiY / kMillimetresPerInch);
    const QSizeF printableMm = layout.paintRect(QPageLayout::Millimeter).size();

    PageFrame frame;
    frame.printable = toPixels.mapRect(QRectF(QPointF(), printableMm)).size();
    frame.logo = toPixels.mapRect(logoMm);
    frame.rule = toPixels.mapRect(ruleMm);
    frame.firstPageText = toPixels.map(firstPageTextMm);
    frame.laterPageText = toPixels.map(laterPageTextMm);
    frame.textWidth = toPixels.map(QPointF(textWidthMm, 0)).x();
    return frame;
}

}  // namespace reportpage
