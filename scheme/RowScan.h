#pragma once

#include <QImage>
#include <QRgb>

namespace scheme {

// The widest row a scan looks at: the pixels x = 0 … 1000.
inline constexpr int kRowScanPixels = 1001;

// Colours row y of the image from its left edge up to its first exactly black
// pixel, which stays black: for x = 0, 1, …, pixels − 1 (1000 by default) the
// pixel (x, y) is read, a black one ends the row, any other is set to
// `colour`. Pixels beyond the image read as not black and are not changed; a
// row outside the image changes nothing. The image must be Format_RGB32 (as a
// Canvas leaves it); the row is read and written through its scan line.
void scanRowUntilBlack(QImage& image, int y, QRgb colour, int pixels = kRowScanPixels);

}  // namespace scheme
