#include "report/print/TQRep.h"

#include "report/print/PageBreaks.h"
#include "report/print/PageDecoration.h"
#include "report/print/PageText.h"
#include "report/print/PrintError.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextDocument>

TQRep* QRep = nullptr;

namespace {

// The text layout draws every line that touches its clip rectangle, edges
// included. A page's window starts and ends exactly on line boundaries, so
// the line above it and the line below it touch its edges: hidden on paper by
// the painter's clip, they would still stand in a PDF's text layer, and
// search and copy would find them on both pages. Half a device pixel in from
// each edge leaves out the lines that only touch the window and keeps every
// line that reaches into it (a line taller than a page is cut, and is drawn
// on both pages as it should be).
QRectF linesWithin(const QRectF& window)
{
    constexpr qreal kEdge = 0.5;
    return window.adjusted(0, kEdge, 0, -kEdge);
}

// Qt's PDF engine puts the painter's origin at the page margins rounded to
// whole points: 10 mm are 28,35 pt, placed at 28 pt, 0,12 mm too far up and
// left. The difference, in device pixels, moves the band back to exactly
// 10 mm. Other devices place the origin as their page layout says.
QPointF marginRounding(QPagedPaintDevice& device)
{
    const QPaintEngine* engine = device.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Pdf)
        return {};
    const QPageLayout layout = device.pageLayout();
    constexpr qreal kMillimetresPerInch = 25.4;
    constexpr qreal kPointsPerInch = 72;
    const QMarginsF exactMm = layout.margins(QPageLayout::Millimeter);
    const QPoint rounded = layout.paintRectPoints().topLeft();
    const qreal offsetX = exactMm.left() / kMillimetresPerInch - rounded.x() / kPointsPerInch;
    const qreal offsetY = exactMm.top() / kMillimetresPerInch - rounded.y() / kPointsPerInch;
    return QPointF(offsetX * device.logicalDpiX(), offsetY * device.logicalDpiY());
}

}  // namespace

ReportPages TQRep::prepare(const QTextDocument& document, QPaintDevice& device,
                           const QPageLayout& layout,
                           const reportpage::PageDecoration* decoration) const
{
    reportpage::PagePlan plan = reportpage::plainPagePlan(layout);
    if (decoration)
        plan = decoration->plan(plan, layout);
    const auto frame = reportpage::PageFrame::forDevice(device.logicalDpiX(),
                                                        device.logicalDpiY(), layout, plan);
    if (frame.firstPageTextHeight() <= 0 || frame.laterPageTextHeight() <= 0)
        throw PrintError("Лист слишком мал для отчета: под логотипом первой страницы не остается "
                         "места для текста. Выберите лист A4.");

    auto text = reportpage::textForPage(document, device, frame.textWidth);
    std::vector<qreal> tops = reportpage::pageTops(
        reportpage::lineSpans(*text), frame.firstPageTextHeight(), frame.laterPageTextHeight(),
        reportpage::forcedPageTops(*text));
    return ReportPages(std::move(text), frame, std::move(tops), decoration);
}

ReportPages TQRep::prepare(const QTextDocument& document, QPagedPaintDevice& device,
                           const reportpage::PageDecoration* decoration) const
{
    return prepare(document, device, device.pageLayout(), decoration);
}

void TQRep::paintPage(QPainter& painter, const ReportPages& pages, int index) const
{
    const reportpage::PageFrame& frame = pages.frame();
    painter.save();
    if (index == 0) {
        logo_.paint(painter, frame.logo);
        painter.fillRect(frame.rule, Qt::black);
    }
    if (const reportpage::PageDecoration* decoration = pages.decoration()) {
        painter.save();
        decoration->paint(painter, frame, index, pages.count());
        painter.restore();
    }

    const QRectF window = pages.textWindow(index);
    painter.translate(pages.textOrigin(index) - QPointF(0, window.top()));
    painter.setClipRect(window, Qt::IntersectClip);

    // Paper is white whatever the desktop's colour scheme: text without a
    // colour of its own is printed black.
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = linesWithin(window);
    context.palette.setColor(QPalette::Text, Qt::black);
    context.palette.setColor(QPalette::Link, Qt::blue);
    pages.text().documentLayout()->draw(&painter, context);
    painter.restore();
}

TQRep::Outcome TQRep::print(const QTextDocument& document, QPagedPaintDevice& device,
                            const PageSent& pageSent,
                            const reportpage::PageDecoration* decoration) const
{
    // Laid out before painting begins, so that a failure here sends nothing.
    return printPages(prepare(document, device, decoration), device, pageSent);
}

TQRep::Outcome TQRep::printPages(const ReportPages& pages, QPagedPaintDevice& device,
                                 const PageSent& pageSent) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return Outcome::DeviceUnavailable;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(marginRounding(device));
    for (int index = 0; index < pages.count(); ++index) {
        if (index > 0 && !device.newPage()) {
            painter.end();
            return Outcome::Failed;
        }
        paintPage(painter, pages, index);
        if (pageSent && !pageSent(index + 1, pages.count())) {
            painter.end();
            return Outcome::Cancelled;
        }
    }
    return painter.end() ? Outcome::Printed : Outcome::Failed;
}
