#include "report/print/TQRep.h"

#include "report/print/PageBreaks.h"
#include "report/print/PageText.h"
#include "report/print/PrintError.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextDocument>

TQRep* QRep = nullptr;

ReportPages TQRep::prepare(const QTextDocument& document, QPaintDevice& device,
                           const QPageLayout& layout) const
{
    const auto frame =
        reportpage::PageFrame::forDevice(device.logicalDpiX(), device.logicalDpiY(), layout);
    if (frame.firstPageTextHeight() <= 0)
        throw PrintError("Лист слишком мал для отчета: под логотипом первой страницы не остается "
                         "места для текста. Выберите лист A4.");

    auto text = reportpage::textForPage(document, device, frame.textWidth);
    std::vector<qreal> tops = reportpage::pageTops(
        reportpage::lineSpans(*text), frame.firstPageTextHeight(), frame.laterPageTextHeight());
    return ReportPages(std::move(text), frame, std::move(tops));
}

ReportPages TQRep::prepare(const QTextDocument& document, QPagedPaintDevice& device) const
{
    return prepare(document, device, device.pageLayout());
}

void TQRep::paintPage(QPainter& painter, const ReportPages& pages, int index) const
{
    const reportpage::PageFrame& frame = pages.frame();
    painter.save();
    if (index == 0) {
        logo_.paint(painter, frame.logo);
        painter.fillRect(frame.rule, Qt::black);
    }

    const QRectF window = pages.textWindow(index);
    painter.translate(pages.textOrigin(index) - QPointF(0, window.top()));
    painter.setClipRect(window, Qt::IntersectClip);

    // Paper is white whatever the desktop's colour scheme: text without a
    // colour of its own is printed black.
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = window;
    context.palette.setColor(QPalette::Text, Qt::black);
    context.palette.setColor(QPalette::Link, Qt::blue);
    pages.text().documentLayout()->draw(&painter, context);
    painter.restore();
}

TQRep::Outcome TQRep::print(const QTextDocument& document, QPagedPaintDevice& device,
                            const PageSent& pageSent) const
{
    // Laid out before painting begins, so that a failure here sends nothing.
    const ReportPages pages = prepare(document, device);

    QPainter painter;
    if (!painter.begin(&device))
        return Outcome::DeviceUnavailable;
    painter.setRenderHint(QPainter::Antialiasing);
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
