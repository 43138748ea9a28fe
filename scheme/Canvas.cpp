#include "scheme/Canvas.h"

#include "scheme/RowScan.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace scheme {

namespace {

// Far outside any image, and small enough that the products of two
// coordinate differences in the line and polygon arithmetic fit in 64 bits.
constexpr long long kCoordinateLimit = 1LL << 29;

long long clampCoordinate(long long value)
{
    return std::clamp(value, -kCoordinateLimit, kCoordinateLimit);
}

long long floorDiv(long long numerator, long long denominator)  // denominator > 0
{
    const long long quotient = numerator / denominator;
    return (numerator % denominator != 0 && numerator < 0) ? quotient - 1 : quotient;
}

long long ceilDiv(long long numerator, long long denominator)  // denominator > 0
{
    const long long quotient = numerator / denominator;
    return (numerator % denominator != 0 && numerator > 0) ? quotient + 1 : quotient;
}

}  // namespace

Canvas::Canvas(QImage& image, const QFont& font, int scale)
    : image_(image), font_(font), scale_(std::max(scale, 1))
{
    if (image_.format() != QImage::Format_RGB32)
        image_.convertTo(QImage::Format_RGB32);
    font_.setStyleStrategy(QFont::StyleStrategy(font_.styleStrategy() | QFont::NoAntialias));
    if (scale_ > 1) {
        if (font_.pixelSize() > 0)
            font_.setPixelSize(font_.pixelSize() * scale_);
        else
            font_.setPointSizeF(font_.pointSizeF() * scale_);
    }
}

void Canvas::fillImageSpan(long long y, long long left, long long right, QRgb colour)
{
    if (y < 0 || y >= image_.height())
        return;
    left = std::max(left, 0LL);
    right = std::min(right, static_cast<long long>(image_.width()));
    if (left >= right)
        return;
    QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(static_cast<int>(y)));
    std::fill(line + left, line + right, colour);
}

void Canvas::fillImageBlock(long long left, long long top, long long right, long long bottom,
                            QRgb colour)
{
    const long long firstRow = std::max(top, 0LL);
    const long long endRow = std::min(bottom, static_cast<long long>(image_.height()));
    for (long long y = firstRow; y < endRow; ++y)
        fillImageSpan(y, left, right, colour);
}

void Canvas::fillBlock(long long left, long long top, long long right, long long bottom,
                       QRgb colour)
{
    const long long k = scale_;
    fillImageBlock(left * k, top * k, right * k, bottom * k, colour);
}

void Canvas::stamp(long long x, long long y)
{
    const long long width = static_cast<long long>(penWidth_) * scale_;
    const long long left = x - width / 2;
    const long long top = y - width / 2;
    fillImageBlock(left, top, left + width, top + width, penColour_);
}

Canvas::Point64 Canvas::penPoint(QPoint p) const
{
    // The footprint of a pen w wide at x begins at x − w/2 (rounded down);
    // its blocks begin at k·(x − w/2), and the image's pen, k·w wide, has
    // them as its footprint from this point.
    const long long k = scale_;
    const long long w = penWidth_;
    const long long offset = k * w / 2 - k * (w / 2);
    return {clampCoordinate(k * clampCoordinate(p.x()) + offset),
            clampCoordinate(k * clampCoordinate(p.y()) + offset)};
}

void Canvas::drawLine(QPoint from, QPoint to) { drawImageLine(penPoint(from), penPoint(to)); }

void Canvas::drawImageLine(Point64 a, Point64 b)
{
    const long long dx = b.x - a.x;
    const long long dy = b.y - a.y;
    const long long steps = std::max(std::llabs(dx), std::llabs(dy));
    if (steps == 0) {
        stamp(a.x, a.y);
        return;
    }
    // Walk the longer axis one pixel at a time; the shorter one follows as
    // round(t · delta / steps), halves upwards.
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const long long majorStart = alongX ? a.x : a.y;
    const long long majorSign = (alongX ? dx : dy) > 0 ? 1 : -1;
    const long long minorStart = alongX ? a.y : a.x;
    const long long minorDelta = alongX ? dy : dx;

    // Only the steps whose footprint can reach the image are walked.
    const long long penWidth = static_cast<long long>(penWidth_) * scale_;
    const long long majorSize = alongX ? image_.width() : image_.height();
    const long long low = -penWidth;
    const long long high = majorSize + penWidth;
    long long firstStep = majorSign > 0 ? low - majorStart : majorStart - high;
    long long lastStep = majorSign > 0 ? high - majorStart : majorStart - low;
    firstStep = std::max(firstStep, 0LL);
    lastStep = std::min(lastStep, steps);
    for (long long t = firstStep; t <= lastStep; ++t) {
        const long long major = majorStart + majorSign * t;
        const long long minor = minorStart + floorDiv(2 * t * minorDelta + steps, 2 * steps);
        if (alongX)
            stamp(major, minor);
        else
            stamp(minor, major);
    }
}

void Canvas::lineTo(int x, int y)
{
    const QPoint to(x, y);
    drawLine(position_, to);
    position_ = to;
}

void Canvas::polygon(std::span<const QPoint> points)
{
    if (points.empty())
        return;
    // The polygon's corners on the image's own grid, where its pixels are filled.
    std::vector<Point64> corners;
    corners.reserve(points.size());
    for (QPoint p : points) {
        corners.push_back({clampCoordinate(scale_ * clampCoordinate(p.x())),
                           clampCoordinate(scale_ * clampCoordinate(p.y()))});
    }
    const auto [lowest, highest] = std::minmax_element(
        corners.begin(), corners.end(), [](Point64 l, Point64 r) { return l.y < r.y; });
    const long long firstRow = std::max(lowest->y, 0LL);
    const long long endRow = std::min(highest->y, static_cast<long long>(image_.height()));

    // Each row is sampled along the line through its pixel centres, y + 0.5.
    // An edge from (xa, ya) down to (xb, yb) crosses it at
    //   x = xa + (y + 0.5 − ya) · (xb − xa) / (yb − ya),
    // and the first pixel whose centre lies at or right of the crossing is
    // ceil(x − 0.5), computed exactly in integers.
    std::vector<long long> crossings;
    for (long long y = firstRow; y < endRow; ++y) {
        crossings.clear();
        for (size_t i = 0; i < corners.size(); ++i) {
            Point64 upper = corners[i];
            Point64 lower = corners[(i + 1) % corners.size()];
            if (upper.y > lower.y)
                std::swap(upper, lower);
            if (!(upper.y <= y && y < lower.y))
                continue;
            const long long rise = lower.y - upper.y;
            const long long numerator =
                2 * upper.x * rise + (2 * (y - upper.y) + 1) * (lower.x - upper.x) - rise;
            crossings.push_back(ceilDiv(numerator, 2 * rise));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2)
            fillImageSpan(y, crossings[i], crossings[i + 1], brushColour_);
    }

    for (size_t i = 0; i < points.size(); ++i)
        drawLine(points[i], points[(i + 1) % points.size()]);
}

void Canvas::rectangle(int left, int top, int right, int bottom)
{
    if (right <= left || bottom <= top)
        return;
    fillBlock(left, top, right, bottom, brushColour_);
    const long long w = penWidth_;
    const long long l = left, t = top, r = right, b = bottom;
    fillBlock(l, t, r, std::min(t + w, b), penColour_);
    fillBlock(l, std::max(b - w, t), r, b, penColour_);
    fillBlock(l, t, std::min(l + w, r), b, penColour_);
    fillBlock(std::max(r - w, l), t, r, b, penColour_);
}

void Canvas::fillRect(int left, int top, int right, int bottom)
{
    fillBlock(left, top, right, bottom, brushColour_);
}

void Canvas::textOut(int x, int y, const QString& text)
{
    // Beyond the clamped coordinates the box lies far outside any image.
    const long long left = scale_ * clampCoordinate(x);
    const long long top = scale_ * clampCoordinate(y);
    const QFontMetrics metrics(font_, &image_);
    const long long right = left + metrics.horizontalAdvance(text);
    const long long bottom = top + metrics.height();
    if (right <= 0 || bottom <= 0 || left >= image_.width() || top >= image_.height())
        return;
    fillImageBlock(left, top, right, bottom, brushColour_);
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font_);
    painter.setPen(QColor::fromRgb(textColour_));
    painter.drawText(static_cast<int>(left), static_cast<int>(top + metrics.ascent()), text);
}

std::optional<QRgb> Canvas::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return std::nullopt;
    const int middle = scale_ / 2;
    return reinterpret_cast<const QRgb*>(
        image_.constScanLine(y * scale_ + middle))[x * scale_ + middle];
}

void Canvas::setPixel(int x, int y, QColor colour)
{
    fillBlock(x, y, static_cast<long long>(x) + 1, static_cast<long long>(y) + 1, colour.rgb());
}

void Canvas::scanRowUntilBlack(int y, QRgb colour)
{
    if (y < 0 || y >= height())
        return;
    for (int row = y * scale_; row < (y + 1) * scale_; ++row)
        scheme::scanRowUntilBlack(image_, row, colour, kRowScanPixels * scale_);
}

}  // namespace scheme
