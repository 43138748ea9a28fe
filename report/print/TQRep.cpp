#include "TQRep.h"

#include "PageBreaks.h"
#include "PrintError.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

// The copy of the report text that is set for the page: in the device's
// pixels, at the report's text width, with the page's default font for text
// that has none of its own and no margin around it, since the text's place
// on the page is fixed by the layout.
std::unique_ptr<QTextDocument> textForPage(const QTextDocument& document, QPaintDevice& device,
                                           qreal textWidth)
{
    std::unique_ptr<QTextDocument> text(document.clone());
    text->documentLayout()->setPaintDevice(&device);
    QFont font(QString::fromLatin1(reportpage::defaultFontFamily));
    font.setPointSizeF(reportpage::defaultFontPoints);
    text->setDefaultFont(font);
    text->setDocumentMargin(0);
    text->setTextWidth(textWidth);
    return text;
}

std::vector<reportpage::LineSpan> lineSpans(const QTextDocument& text)
{
    std::vector<reportpage::LineSpan> spans;
    const QAbstractTextDocumentLayout* layout = text.documentLayout();
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (!block.isVisible())
            continue;
        const qreal blockTop = layout->blockBoundingRect(block).top();
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            spans.push_back({blockTop + line.y(), blockTop + line.y() + line.height()});
        }
    }
    return spans;
}

QSizeF printableSize(const QPageLayout& layout, qreal dpiX, qreal dpiY)
{
    const QRectF printableMm = layout.paintRect(QPageLayout::Millimeter);
    return QSizeF(printableMm.width() * dpiX / 25.4, printableMm.height() * dpiY / 25.4);
}

}  // namespace

ReportPages TQRep::prepare(const QTextDocument& document, QPaintDevice& device,
                           const QPageLayout& layout) const
{
    const qreal dpiX = device.logicalDpiX();
    const qreal dpiY = device.logicalDpiY();
    const auto frame =
        reportpage::PageFrame::forDevice(dpiX, dpiY, printableSize(layout, dpiX, dpiY));
    if (frame.firstPageTextHeight() <= 0)
        throw PrintError("Лист слишком мал для отчета: под логотипом первой страницы не остается "
                         "места для текста. Выберите лист A4.");

    auto text = textForPage(document, device, frame.textWidth);
    std::vector<qreal> tops = reportpage::pageTops(lineSpans(*text), frame.firstPageTextHeight(),
                                                   frame.laterPageTextHeight());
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
