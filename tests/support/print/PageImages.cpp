#include "tests/support/print/PageImages.h"

#include "report/print/ReportPageGeometry.h"
#include "report/print/TQRep.h"

#include <QPainter>
#include <QTextDocument>

#include <cmath>

namespace pageimages {

namespace {

QImage blankPage()
{
    const QSizeF a4 = reportpage::pageLayout().fullRect(QPageLayout::Millimeter).size();
    QImage page(toPixels(a4.width()), toPixels(a4.height()), QImage::Format_RGB32);
    page.setDotsPerMeterX(qRound(kDpi / 0.0254));
    page.setDotsPerMeterY(qRound(kDpi / 0.0254));
    page.fill(Qt::white);
    return page;
}

QRect pixelArea(const QImage& page, const QRectF& mm)
{
    return QRect(QPoint(toPixels(mm.left()), toPixels(mm.top())),
                 QPoint(toPixels(mm.right()) - 1, toPixels(mm.bottom()) - 1))
        .intersected(page.rect());
}

bool rowHasInk(const QImage& page, const QRect& area, int y)
{
    for (int x = area.left(); x <= area.right(); ++x)
        if (isInk(page.pixel(x, y)))
            return true;
    return false;
}

// The middles of the runs of pixel rows (or columns) whose every pixel
// within `pixels` is ink.
std::vector<qreal> ruledLines(const QImage& page, const QRect& pixels, bool rows)
{
    const int first = rows ? pixels.top() : pixels.left();
    const int last = rows ? pixels.bottom() : pixels.right();
    const auto full = [&](int line) {
        const int from = rows ? pixels.left() : pixels.top();
        const int to = rows ? pixels.right() : pixels.bottom();
        for (int along = from; along <= to; ++along)
            if (!isInk(rows ? page.pixel(along, line) : page.pixel(line, along)))
                return false;
        return true;
    };
    std::vector<qreal> lines;
    int runStart = -1;
    for (int line = first; line <= last + 1; ++line) {
        const bool ruled = line <= last && full(line);
        if (ruled && runStart < 0)
            runStart = line;
        if (!ruled && runStart >= 0) {
            lines.push_back(toMillimetres(runStart + line) / 2);
            runStart = -1;
        }
    }
    return lines;
}

}  // namespace

int toPixels(qreal mm) { return static_cast<int>(std::lround(mm * kDpi / 25.4)); }
qreal toMillimetres(int pixels) { return pixels * 25.4 / kDpi; }

std::vector<QImage> render(const TQRep& layout, const QTextDocument& document,
                           const reportpage::PageDecoration* decoration)
{
    QImage device = blankPage();
    const ReportPages pages =
        layout.prepare(document, device, reportpage::pageLayout(), decoration);
    std::vector<QImage> images;
    for (int index = 0; index < pages.count(); ++index) {
        QImage page = blankPage();
        QPainter painter(&page);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(kBandLeft * kDpi / 25.4, kBandTop * kDpi / 25.4);
        layout.paintPage(painter, pages, index);
        painter.end();
        images.push_back(page);
    }
    return images;
}

bool isInk(QRgb pixel) { return qRed(pixel) < 200 || qGreen(pixel) < 200 || qBlue(pixel) < 200; }

bool isLogoBlue(QRgb pixel)
{
    return qBlue(pixel) > 120 && qBlue(pixel) - qRed(pixel) > 60 && qBlue(pixel) > qGreen(pixel);
}

int count(const QImage& page, const QRectF& area, const std::function<bool(QRgb)>& test)
{
    const QRect pixels = pixelArea(page, area);
    int matching = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            matching += test(page.pixel(x, y)) ? 1 : 0;
    return matching;
}

QRectF boundsOf(const QImage& page, const QRectF& area, const std::function<bool(QRgb)>& test)
{
    const QRect pixels = pixelArea(page, area);
    QRect bounds;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (test(page.pixel(x, y)))
                bounds |= QRect(x, y, 1, 1);
    if (bounds.isEmpty())
        return {};
    return QRectF(QPointF(toMillimetres(bounds.left()), toMillimetres(bounds.top())),
                  QPointF(toMillimetres(bounds.right() + 1), toMillimetres(bounds.bottom() + 1)));
}

std::vector<std::pair<qreal, qreal>> inkBands(const QImage& page, const QRectF& area)
{
    const QRect pixels = pixelArea(page, area);
    std::vector<std::pair<qreal, qreal>> bands;
    int bandTop = -1;
    for (int y = pixels.top(); y <= pixels.bottom() + 1; ++y) {
        const bool ink = y <= pixels.bottom() && rowHasInk(page, pixels, y);
        if (ink && bandTop < 0)
            bandTop = y;
        if (!ink && bandTop >= 0) {
            bands.emplace_back(toMillimetres(bandTop), toMillimetres(y - 1));
            bandTop = -1;
        }
    }
    return bands;
}

std::vector<qreal> ruledRows(const QImage& page, const QRectF& area)
{
    return ruledLines(page, pixelArea(page, area), true);
}

std::vector<qreal> ruledColumns(const QImage& page, const QRectF& area)
{
    return ruledLines(page, pixelArea(page, area), false);
}

}  // namespace pageimages
