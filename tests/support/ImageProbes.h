#pragma once

#include <QColor>
#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

#include <string>

namespace scheme::testing {

// "r,g,b" of a pixel, or "outside" — readable in a failed expectation.
inline std::string rgbText(QRgb pixel)
{
    return std::to_string(qRed(pixel)) + "," + std::to_string(qGreen(pixel)) + "," +
           std::to_string(qBlue(pixel));
}

inline std::string pixelAt(const QImage& image, int x, int y)
{
    if (!image.valid(x, y))
        return "outside";
    return rgbText(image.pixel(x, y));
}

// The pixels of `area` (clipped to the image) that have exactly `colour`.
inline int countPixels(const QImage& image, const QRect& area, QRgb colour)
{
    const QRect clipped = area & image.rect();
    int count = 0;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x)
            count += (image.pixel(x, y) & RGB_MASK) == (colour & RGB_MASK);
    return count;
}

}  // namespace scheme::testing
