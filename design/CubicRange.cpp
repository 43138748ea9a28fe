#include "design/CubicRange.h"

#include <algorithm>
#include <cmath>

namespace design {

namespace {

// p(t) = a[0] + a[1]·t + a[2]·t² + a[3]·t³
using Power = std::array<double, 4>;

double valueAt(const Power& a, double t) { return ((a[3] * t + a[2]) * t + a[1]) * t + a[0]; }

// The cubic through the points in t = (x − from) / (to − from): the Newton
// form from divided differences, multiplied out.
Power powerForm(const std::array<CubicPoint, 4>& points, double from, double to)
{
    std::array<double, 4> t{};
    std::array<double, 4> c{};
    for (size_t i = 0; i < 4; ++i) {
        t[i] = (points[i].x - from) / (to - from);
        c[i] = points[i].y;
    }
    for (size_t order = 1; order < 4; ++order) {
        for (size_t i = 3; i >= order; --i)
            c[i] = (c[i] - c[i - 1]) / (t[i] - t[i - order]);
    }
    // c[0] + c[1](t − t0) + c[2](t − t0)(t − t1) + c[3](t − t0)(t − t1)(t − t2),
    // by Horner's rule on the factors (t − t_i).
    Power a{c[3], 0, 0, 0};
    for (size_t k = 3; k-- > 0;) {
        // a ← a·(t − t[k]) + c[k]
        Power next{};
        for (size_t power = 0; power < 3; ++power) {
            next[power + 1] += a[power];
            next[power] -= a[power] * t[k];
        }
        next[0] += c[k];
        a = next;
    }
    return a;
}

}  // namespace

ValueRange cubicRange(const std::array<CubicPoint, 4>& points, double from, double to)
{
    const Power a = powerForm(points, from, to);
    ValueRange range{std::min(a[0], valueAt(a, 1)), std::max(a[0], valueAt(a, 1))};
    const auto consider = [&](double t) {
        if (t > 0 && t < 1) {
            const double value = valueAt(a, t);
            range.low = std::min(range.low, value);
            range.high = std::max(range.high, value);
        }
    };
    // The extremes inside: p'(t) = 3·a3·t² + 2·a2·t + a1 = 0.
    const double qa = 3 * a[3], qb = 2 * a[2], qc = a[1];
    if (qa == 0) {
        if (qb != 0)
            consider(-qc / qb);
    } else {
        const double discriminant = qb * qb - 4 * qa * qc;
        if (discriminant >= 0) {
            // The two roots without cancellation.
            const double q = -0.5 * (qb + std::copysign(std::sqrt(discriminant), qb));
            if (q != 0)
                consider(qc / q);
            consider(q / qa);
        }
    }
    return range;
}

}  // namespace design
