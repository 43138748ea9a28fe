#include "scheme/Canvas.h"
#include "scheme/SchemeStyle.h"

#include "tests/support/ImageProbes.h"

#include <QFontMetrics>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

using namespace scheme;
using scheme::testing::countPixels;

namespace {

const QColor kPen(0, 0, 255);
const QColor kBrush(255, 200, 0);
const QColor kBackground(255, 255, 255);

QImage blankImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kBackground);
    return image;
}

// The image as rows of characters: '#' pen, 'o' brush, '.' untouched.
std::string art(const QImage& image)
{
    std::string text;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            text += p == kPen.rgb() ? '#' : p == kBrush.rgb() ? 'o' : p == kBackground.rgb() ? '.' : '?';
        }
        text += '\n';
    }
    return text;
}

struct CoverageCase {
    const char* what;
    std::function<void(Canvas&)> draw;
    const char* expected;
};

class CanvasCoverage : public ::testing::TestWithParam<CoverageCase> {};

TEST_P(CanvasCoverage, CoversExactlyTheDocumentedPixels)
{
    QImage image = blankImage(8, 6);
    Canvas canvas(image, defaultLabelFont());
    canvas.setPenColour(kPen);
    canvas.setBrushColour(kBrush);
    GetParam().draw(canvas);
    EXPECT_EQ(art(image), GetParam().expected) << GetParam().what;
}

void line(Canvas& canvas, int x1, int y1, int x2, int y2)
{
    canvas.moveTo(x1, y1);
    canvas.lineTo(x2, y2);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, CanvasCoverage,
    ::testing::Values(
        CoverageCase{"1-px line: both ends included",
                     [](Canvas& c) { line(c, 1, 2, 5, 2); },
                     "........\n"
                     "........\n"
                     ".#####..\n"
                     "........\n"
                     "........\n"
                     "........\n"},
        CoverageCase{"2-px line: each point with its neighbours left, above and above-left",
                     [](Canvas& c) {
                         c.setPenWidth(2);
                         line(c, 1, 2, 5, 2);
                         line(c, 7, 4, 7, 5);
                     },
                     "........\n"
                     "######..\n"
                     "######..\n"
                     "......##\n"
                     "......##\n"
                     "......##\n"},
        CoverageCase{"slanted line: nearest row, halves rounded up, either direction",
                     [](Canvas& c) {
                         line(c, 0, 0, 4, 2);
                         line(c, 7, 5, 3, 3);
                     },
                     "#.......\n"
                     ".##.....\n"
                     "...##...\n"
                     "...#....\n"
                     "....##..\n"
                     "......##\n"},
        CoverageCase{"zero-length line stamps the point; lineTo moves on",
                     [](Canvas& c) {
                         c.moveTo(1, 1);
                         c.lineTo(1, 1);
                         c.lineTo(3, 1);
                         c.lineTo(3, 4);
                     },
                     "........\n"
                     ".###....\n"
                     "...#....\n"
                     "...#....\n"
                     "...#....\n"
                     "........\n"},
        CoverageCase{"polygon: centres inside filled, outline over it",
                     [](Canvas& c) {
                         const std::array<QPoint, 4> square{QPoint(1, 1), QPoint(5, 1),
                                                            QPoint(5, 4), QPoint(1, 4)};
                         c.polygon(square);
                     },
                     "........\n"
                     ".#####..\n"
                     ".#ooo#..\n"
                     ".#ooo#..\n"
                     ".#####..\n"
                     "........\n"},
        CoverageCase{"rectangle: right and bottom exclusive, outline inside",
                     [](Canvas& c) {
                         c.rectangle(1, 1, 5, 4);
                         c.rectangle(6, 1, 6, 5);  // empty: nothing
                     },
                     "........\n"
                     ".####...\n"
                     ".#oo#...\n"
                     ".####...\n"
                     "........\n"
                     "........\n"},
        CoverageCase{"fillRect: the brush alone",
                     [](Canvas& c) { c.fillRect(2, 1, 4, 3); },
                     "........\n"
                     "..oo....\n"
                     "..oo....\n"
                     "........\n"
                     "........\n"
                     "........\n"},
        CoverageCase{"far coordinates are clipped, not wrapped",
                     [](Canvas& c) {
                         line(c, -2'000'000'000, 2, 2'000'000'000, 2);
                         c.rectangle(-2'000'000'000, 4, 2'000'000'000, 2'000'000'000);
                     },
                     "........\n"
                     "........\n"
                     "########\n"
                     "........\n"
                     "########\n"
                     "oooooooo\n"}));

TEST(Canvas, PolygonFillsByTheEvenOddRule)
{
    // A five-pointed star drawn in one stroke: its centre is crossed twice and
    // stays unfilled, its points are filled.
    QImage image = blankImage(100, 100);
    Canvas canvas(image, defaultLabelFont());
    canvas.setPenColour(kPen);
    canvas.setBrushColour(kBrush);
    std::array<QPoint, 5> star;
    for (int i = 0; i < 5; ++i) {
        const double angle = -std::numbers::pi / 2 + i * 4 * std::numbers::pi / 5;
        star[i] = QPoint(static_cast<int>(50 + 45 * std::cos(angle)),
                         static_cast<int>(50 + 45 * std::sin(angle)));
    }
    canvas.polygon(star);
    EXPECT_EQ(image.pixel(50, 52), kBackground.rgb()) << "centre";
    EXPECT_EQ(image.pixel(50, 20), kBrush.rgb()) << "upper point";
}

TEST(Canvas, TextSitsOnAnOpaqueBoxInTheBrushColour)
{
    QImage image = blankImage(80, 40);
    Canvas canvas(image, defaultLabelFont());
    canvas.setBrushColour(kBrush);
    canvas.setTextColour(QColor(0, 0, 0));
    canvas.textOut(5, 6, QStringLiteral("УГВ"));

    QFont font = defaultLabelFont();
    const QFontMetrics metrics(font, &image);
    const QRect box(5, 6, metrics.horizontalAdvance(QStringLiteral("УГВ")), metrics.height());
    const int boxPixels = box.width() * box.height();
    const int brush = countPixels(image, box, kBrush.rgb());
    const int text = countPixels(image, box, qRgb(0, 0, 0));
    EXPECT_GT(brush, boxPixels / 2);
    EXPECT_GT(text, 10);
    EXPECT_EQ(brush + text, boxPixels) << "no blended pixels: antialiasing is off";
    EXPECT_EQ(countPixels(image, image.rect(), kBackground.rgb()), 80 * 40 - boxPixels);
}

TEST(Canvas, ReadsAndWritesSinglePixelsInsideTheImageOnly)
{
    QImage image = blankImage(4, 3);
    Canvas canvas(image, defaultLabelFont());
    canvas.setPixel(3, 2, kPen);
    canvas.setPixel(4, 2, kPen);
    canvas.setPixel(-1, 0, kPen);
    EXPECT_EQ(canvas.pixel(3, 2), kPen.rgb());
    EXPECT_EQ(canvas.pixel(0, 0), kBackground.rgb());
    EXPECT_EQ(canvas.pixel(4, 2), std::nullopt);
    EXPECT_EQ(canvas.pixel(0, -1), std::nullopt);
    EXPECT_EQ(countPixels(image, image.rect(), kPen.rgb()), 1);
}

TEST(Canvas, ConvertsAnImageOfAnotherFormat)
{
    QImage image(5, 5, QImage::Format_ARGB32);
    image.fill(Qt::white);
    Canvas canvas(image, defaultLabelFont());
    canvas.setBrushColour(kBrush);
    canvas.fillRect(0, 0, 5, 5);
    EXPECT_EQ(image.format(), QImage::Format_RGB32);
    EXPECT_EQ(image.pixel(2, 2), kBrush.rgb());
}

}  // namespace
