#pragma once

#include <QPoint>

#include <array>

namespace scheme {

// The drawing's own state, kept by whoever owns the image between drawings.
struct DrawingState {
    float drawOriginX = 0;  // x0, px: left edge of the telescope
    float drawOriginY = 0;  // y0, px: the ground surface
    // The well's outline as last drawn; the seventh point repeats the first.
    std::array<QPoint, 7> wellOutline{};
};

}  // namespace scheme
