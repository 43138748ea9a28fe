#include "scheme/RowScan.h"

#include <gtest/gtest.h>

#include <random>

using namespace scheme;

namespace {

// The rule pixel by pixel: read (x, y) for x = 0 … 1000, stop at black,
// otherwise set the colour; pixels beyond the image read as not black.
void scanPixelByPixel(QImage& image, int y, QRgb colour)
{
    for (int x = 0; x <= 1000; ++x) {
        if (!image.valid(x, y))
            continue;
        if ((image.pixel(x, y) & RGB_MASK) == 0)
            return;
        image.setPixel(x, y, colour);
    }
}

// An image of grey shades with black pixels scattered over it, some rows
// without any, and near-black pixels that are not black.
QImage scatteredImage(int width, int height, unsigned seed)
{
    std::mt19937 random(seed);
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const unsigned roll = random() % 1000;
            const QRgb pixel = roll < 3 ? qRgb(0, 0, 0) : roll < 6 ? qRgb(0, 0, 1) : qRgb(200, 200, 200);
            image.setPixel(x, y, pixel);
        }
    }
    return image;
}

TEST(RowScan, MatchesThePixelByPixelRule)
{
    const QRgb colour = qRgb(166, 202, 240);
    for (const auto& [width, height] : {std::pair{489, 60}, std::pair{1300, 20}, std::pair{7, 5}}) {
        QImage fast = scatteredImage(width, height, static_cast<unsigned>(width));
        QImage reference = fast.copy();
        for (int y = -2; y < height + 2; ++y) {
            scanRowUntilBlack(fast, y, colour);
            scanPixelByPixel(reference, y, colour);
        }
        EXPECT_EQ(fast, reference) << width << " × " << height;
    }
}

TEST(RowScan, StopsAtTheFirstBlackPixelAndAtPixel1000)
{
    QImage image(1200, 2, QImage::Format_RGB32);
    image.fill(qRgb(255, 255, 255));
    image.setPixel(40, 0, qRgb(0, 0, 0));
    scanRowUntilBlack(image, 0, qRgb(1, 2, 3));
    scanRowUntilBlack(image, 1, qRgb(1, 2, 3));
    EXPECT_EQ(image.pixel(39, 0), qRgb(1, 2, 3));
    EXPECT_EQ(image.pixel(40, 0), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(41, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(1000, 1), qRgb(1, 2, 3));
    EXPECT_EQ(image.pixel(1001, 1), qRgb(255, 255, 255));
}

}  // namespace
