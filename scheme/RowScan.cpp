#include "scheme/RowScan.h"

#include <algorithm>

namespace scheme {

void scanRowUntilBlack(QImage& image, int y, QRgb colour, int pixels)
{
    if (y < 0 || y >= image.height())
        return;
    const int visited = std::min(image.width(), pixels);
    QRgb* const row = reinterpret_cast<QRgb*>(image.scanLine(y));
    QRgb* const end = row + visited;
    QRgb* const firstBlack =
        std::find_if(row, end, [](QRgb pixel) { return (pixel & RGB_MASK) == 0; });
    std::fill(row, firstBlack, colour);
}

}  // namespace scheme
