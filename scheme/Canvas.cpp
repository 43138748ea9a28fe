#include "scheme/Canvas.h"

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

struct Point64 {
    long long x;
    long long y;
};

Point64 clamped(QPoint p) { return {clampCoordinate(p.x()), clampCoordinate(p.y())}; }

}  // namespace

Canvas::Canvas(QImage& image, const QFont& font) : image_(image), font_(font)
{
    if (image_.format() != QImage::Format_RGB32)
        image_.convertTo(QImage::Format_RGB32);
    font_.setStyleStrategy(QFont::StyleStrategy(font_.styleStrategy() | QFont::NoAntialias));
}

void Canvas::fillSpan(int y, long long left, long long right, QRgb colour)
{
    if (y < 0 || y >= height())
        return;
    left = std::max(left, 0LL);
    right = std::min(right, static_cast<long long>(width()));
    if (left >= right)
        return;
    QRgb* line = reinterpret_cast<QRgb*>(image_.scanLine(y));
    std::fill(line + left, line + right, colour);
}

void Canvas::fillBlock(long long left, long long top, long long right, long long bottom,
                       QRgb colour)
{
    const long long firstRow = std::max(top, 0LL);
    const long long endRow = std::min(bottom, static_cast<long long>(height()));
    for (long long y = firstRow; y < endRow; ++y)
        fillSpan(static_cast<int>(y), left, right, colour);
}

void Canvas::stamp(long long x, long long y)
{
    const long long left = x - penWidth_ / 2;
    const long long top = y - penWidth_ / 2;
    fillBlock(left, top, left + penWidth_, top + penWidth_, penColour_);
}

void Canvas::drawLine(QPoint from, QPoint to)
{
    const Point64 a = clamped(from);
    const Point64 b = clamped(to);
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
    const long long majorSize = alongX ? width() : height();
    const long long low = -penWidth_;
    const long long high = majorSize + penWidth_;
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
    std::vector<Point64> corners;
    corners.reserve(points.size());
    for (QPoint p : points)
        corners.push_back(clamped(p));
    const auto [lowest, highest] = std::minmax_element(
        corners.begin(), corners.end(), [](Point64 l, Point64 r) { return l.y < r.y; });
    const long long firstRow = std::max(lowest->y, 0LL);
    const long long endRow = std::min(highest->y, static_cast<long long>(height()));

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
            fillSpan(static_cast<int>(y), crossings[i], crossings[i + 1], brushColour_);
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
    x = static_cast<int>(clampCoordinate(x));
    y = static_cast<int>(clampCoordinate(y));
    const QFontMetrics metrics(font_, &image_);
    const QRect box(x, y, metrics.horizontalAdvance(text), metrics.height());
    if (!box.intersects(image_.rect()))
        return;
    fillBlock(box.left(), box.top(), box.left() + box.width(), box.top() + box.height(),
              brushColour_);
    QPainter painter(&image_);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setFont(font_);
    painter.setPen(QColor::fromRgb(textColour_));
    painter.drawText(x, y + metrics.ascent(), text);
}

std::optional<QRgb> Canvas::pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width() || y >= height())
        return std::nullopt;
    return reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x];
}

void Canvas::setPixel(int x, int y, QColor colour)
{
    fillSpan(y, x, static_cast<long long>(x) + 1, colour.rgb());
}

}  // namespace scheme
