#pragma once

#include <array>

namespace design {

// The lowest and the highest value over [from, to] of the cubic through four
// points with distinct abscissae (a lower degree when the points lie on
// one). A search uses it to tell from a few runs of a calculation whose
// values are a polynomial of at most third degree what happens between them.
struct ValueRange {
    double low = 0;
    double high = 0;
};

struct CubicPoint {
    double x = 0;
    double y = 0;
};

ValueRange cubicRange(const std::array<CubicPoint, 4>& points, double from, double to);

}  // namespace design
