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

PagePlan plainPagePlan(const QPageLayout& layout)
{
    const QSizeF band = layout.paintRect(QPageLayout::Millimeter).size();
    PagePlan plan;
    plan.logo = logoMm;
    plan.rule = ruleMm;
    plan.firstPageText = firstPageTextMm;
    plan.laterPageText = laterPageTextMm;
    plan.textWidth = textWidthMm;
    plan.firstPageTextBottom = band.height();
    plan.laterPageTextBottom = band.height();
    plan.reachLeft = 0;
    plan.reachRight = band.width();
    return plan;
}

PageFrame PageFrame::forDevice(qreal dpiX, qreal dpiY, const QPageLayout& layout,
                               const PagePlan& plan)
{
    const QTransform toPixels =
        QTransform::fromScale(dpiX / kMillimetresPerInch, dpiY / kMillimetresPerInch);
    const QRectF bandMm = layout.paintRect(QPageLayout::Millimeter);

    PageFrame frame;
    frame.printable = toPixels.mapRect(QRectF(QPointF(), bandMm.size())).size();
    frame.logo = toPixels.mapRect(plan.logo);
    frame.rule = toPixels.mapRect(plan.rule);
    frame.firstPageText = toPixels.map(plan.firstPageText);
    frame.laterPageText = toPixels.map(plan.laterPageText);
    frame.textWidth = toPixels.map(QPointF(plan.textWidth, 0)).x();
    frame.firstPageTextBottom = toPixels.map(QPointF(0, plan.firstPageTextBottom)).y();
    frame.laterPageTextBottom = toPixels.map(QPointF(0, plan.laterPageTextBottom)).y();
    frame.reachLeft = toPixels.map(QPointF(plan.reachLeft, 0)).x();
    frame.reachRight = toPixels.map(QPointF(plan.reachRight, 0)).x();
    frame.pageMm_ = layout.fullRect(QPageLayout::Millimeter).size();
    frame.bandOriginMm_ = bandMm.topLeft();
    frame.pixelsPerMmX_ = toPixels.m11();
    frame.pixelsPerMmY_ = toPixels.m22();
    return frame;
}

QPointF PageFrame::onPage(const QPointF& pageMm) const
{
    const QPointF band = pageMm - bandOriginMm_;
    return QPointF(band.x() * pixelsPerMmX_, band.y() * pixelsPerMmY_);
}

QRectF PageFrame::onPage(const QRectF& pageMm) const
{
    return QRectF(onPage(pageMm.topLeft()), onPage(pageMm.bottomRight()));
}

}  // namespace reportpage
