#include "report/print/TQRep.h"

#include "report/print/PageDecoration.h"
#include "report/print/Pagination.h"
#include "report/print/PrintError.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextDocument>

TQRep* QRep = nullptr;

namespace {

// A report of no more pages than this is kept laid out from counting its
// pages to printing them; a longer one is laid out again, part by part.
constexpr int kPagesKept = 32;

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

// Antialiased shapes, and pictures kept pixel for pixel in a PDF (Qt's PDF
// engine would otherwise store them as JPEG, which blurs a drawing's lines).
void preparePainter(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::LosslessImageRendering);
}

}  // namespace

reportpage::PageFrame TQRep::frameFor(QPaintDevice& device, const QPageLayout& layout,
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
    return frame;
}

ReportPages TQRep::prepare(reportpage::PartTexts& texts, const reportpage::PageFrame& frame,
                           const reportpage::PageDecoration* decoration) const
{
    ReportPages pages(frame, decoration);
    reportpage::paginate(texts, frame,
                         [&pages](std::unique_ptr<PartPages> part, int used, std::size_t) {
                             pages.add(std::move(part), used);
                             return true;
                         });
    return pages;
}

ReportPages TQRep::prepare(const QTextDocument& document, QPaintDevice& device,
                           const QPageLayout& layout,
                           const reportpage::PageDecoration* decoration) const
{
    const reportpage::PageFrame frame = frameFor(device, layout, decoration);
    const auto texts = reportpage::partTexts(document, device, frame.textWidth);
    return prepare(*texts, frame, decoration);
}

ReportPages TQRep::prepare(const QTextDocument& document, QPagedPaintDevice& device,
                           const reportpage::PageDecoration* decoration) const
{
    return prepare(document, device, device.pageLayout(), decoration);
}

ReportPages TQRep::prepare(rtf::DocumentParts& parts, QPaintDevice& device,
                           const QPageLayout& layout,
                           const reportpage::PageDecoration* decoration) const
{
    const reportpage::PageFrame frame = frameFor(device, layout, decoration);
    const auto texts = reportpage::partTexts(parts, device, frame.textWidth);
    return prepare(*texts, frame, decoration);
}

void TQRep::paintLogo(QPainter& painter, const QRectF& box,
                      const reportpage::PageDecoration* decoration) const
{
    const std::optional<QImage> own = decoration ? decoration->logo() : std::nullopt;
    if (!own) {
        logo_.paint(painter, box);
        return;
    }
    if (own->isNull())
        return;
    // As large as fits, against the box's top right, at the device's own
    // resolution: the picture keeps every pixel it has.
    const QSizeF size = QSizeF(own->size()).scaled(box.size(), Qt::KeepAspectRatio);
    painter.save();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(QPointF(box.right() - size.width(), box.top()), size), *own);
    painter.restore();
}

void TQRep::paintPage(QPainter& painter, const ReportPages& pages, int index) const
{
    const auto [part, partPage] = pages.locate(index);
    paintPage(painter, pages.frame(), pages.decoration(), *part, partPage, index, pages.count());
}

void TQRep::paintPage(QPainter& painter, const reportpage::PageFrame& frame,
                      const reportpage::PageDecoration* decoration, const PartPages& part,
                      int partPage, int index, int count) const
{
    painter.save();
    if (index == 0) {
        paintLogo(painter, frame.logo, decoration);
        painter.fillRect(frame.rule, Qt::black);
    }
    if (decoration) {
        painter.save();
        decoration->paint(painter, frame, index, count);
        painter.restore();
    }

    // Paper is white whatever the desktop's colour scheme: text without a
    // colour of its own is printed black.
    QAbstractTextDocumentLayout::PaintContext context;
    context.palette.setColor(QPalette::Text, Qt::black);
    context.palette.setColor(QPalette::Link, Qt::blue);
    const QPointF textTop = index == 0 ? frame.firstPageText : frame.laterPageText;
    for (const PartPages::Slice& slice : part.slices(partPage)) {
        painter.save();
        painter.translate(textTop + QPointF(0, slice.below - slice.window.top()));
        painter.setClipRect(slice.window, Qt::IntersectClip);
        context.clip = linesWithin(slice.window);
        part.text().documentLayout()->draw(&painter, context);
        painter.restore();
    }
    painter.restore();
}

TQRep::Outcome TQRep::print(const QTextDocument& document, QPagedPaintDevice& device,
                            const PageSent& pageSent,
                            const reportpage::PageDecoration* decoration) const
{
    Run run;
    run.decoration = decoration;
    run.pageSent = pageSent;
    return print(document, device, run);
}

TQRep::Outcome TQRep::print(const QTextDocument& document, QPagedPaintDevice& device,
                            const Run& run) const
{
    const reportpage::PageFrame frame = frameFor(device, device.pageLayout(), run.decoration);
    const auto texts = reportpage::partTexts(document, device, frame.textWidth);
    return print(*texts, device, run);
}

TQRep::Outcome TQRep::print(rtf::DocumentParts& parts, QPagedPaintDevice& device,
                            const Run& run) const
{
    const reportpage::PageFrame frame = frameFor(device, device.pageLayout(), run.decoration);
    const auto texts = reportpage::partTexts(parts, device, frame.textWidth);
    return print(*texts, device, run);
}

TQRep::Outcome TQRep::print(reportpage::PartTexts& texts, QPagedPaintDevice& device,
                            const Run& run) const
{
    // Laid out before painting begins, so that a failure here sends
    // nothing; the pages of a short report are kept for the painting.
    const reportpage::PageFrame frame = frameFor(device, device.pageLayout(), run.decoration);
    const std::size_t steps = 2 * texts.count();
    ReportPages kept(frame, run.decoration);
    bool keeping = true;
    int count = 0;
    const bool counted = reportpage::paginate(
        texts, frame, [&](std::unique_ptr<PartPages> part, int used, std::size_t index) {
            count += used;
            if (keeping && count > kPagesKept) {
                keeping = false;
                kept = ReportPages(frame, run.decoration);
            }
            if (keeping)
                kept.add(std::move(part), used);
            return !run.progress || run.progress(index + 1, steps);
        });
    if (!counted)
        return Outcome::Cancelled;
    if (run.beforePainting)
        run.beforePainting();
    if (keeping)
        return printPages(kept, device, run.pageSent);

    QPainter painter;
    if (!painter.begin(&device))
        return Outcome::DeviceUnavailable;
    preparePainter(painter);
    painter.translate(marginRounding(device));
    Outcome outcome = Outcome::Printed;
    int index = 0;
    reportpage::paginate(
        texts, frame, [&](std::unique_ptr<PartPages> part, int used, std::size_t partIndex) {
            for (int page = 0; page < used; ++page, ++index) {
                if (index > 0 && !device.newPage()) {
                    outcome = Outcome::Failed;
                    return false;
                }
                paintPage(painter, frame, run.decoration, *part, page, index, count);
                if (run.pageSent && !run.pageSent(index + 1, count)) {
                    outcome = Outcome::Cancelled;
                    return false;
                }
            }
            if (run.progress && !run.progress(texts.count() + partIndex + 1, steps)) {
                outcome = Outcome::Cancelled;
                return false;
            }
            return true;
        });
    const bool finished = painter.end();
    if (outcome != Outcome::Printed)
        return outcome;
    return finished ? Outcome::Printed : Outcome::Failed;
}

TQRep::Outcome TQRep::printPages(const ReportPages& pages, QPagedPaintDevice& device,
                                 const PageSent& pageSent) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return Outcome::DeviceUnavailable;
    preparePainter(painter);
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
