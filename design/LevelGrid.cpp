#include "design/LevelGrid.h"

#include "calc/NumberText.h"
#include "design/DesignTexts.h"

#include <cmath>
#include <algorithm>

namespace design {

namespace {

// Below 2^53 a count of millimetres is an exact double, and its quotient by
// 1000 is the double nearest to the decimal text, as the text's conversion
// gives it; further down the text itself is converted.
constexpr int64_t kExactDoubleLimit = int64_t{1} << 53;

// The fewest millimetres from which `deepEnough` holds: it holds of every
// count beyond one where it holds, as levels never decrease.
template <typename Test>
int64_t firstMillimetreWhere(float level, Test deepEnough)
{
    // The millimetres of one float level span a few of its units in the last
    // place: start there and widen until the answer is bracketed.
    const double estimate = static_cast<double>(level) * 1000;
    const double spread = 1000 * static_cast<double>(std::nextafter(level, INFINITY) - level) + 2;
    const auto clamped = [](double millimetres) {
        return static_cast<int64_t>(
            std::clamp(millimetres, 0.0, static_cast<double>(kMillimetreLimit)));
    };
    int64_t low = clamped(std::floor(estimate - spread));
    int64_t high = clamped(std::ceil(estimate + spread));
    while (low > 0 && deepEnough(levelOfMillimetres(low)))
        low = low / 2;
    while (high < kMillimetreLimit && !deepEnough(levelOfMillimetres(high)))
        high = std::min(kMillimetreLimit, high * 2 + 1);
    if (deepEnough(levelOfMillimetres(low)))
        return low;
    // Invariant: not deep enough at `low`, deep enough at `high`.
    while (high - low > 1) {
        const int64_t middle = low + (high - low) / 2;
        (deepEnough(levelOfMillimetres(middle)) ? high : low) = middle;
    }
    return high;
}

}  // namespace

float levelOfMillimetres(int64_t millimetres)
{
    if (millimetres < kExactDoubleLimit)
        return static_cast<float>(static_cast<double>(millimetres) / 1000.0);
    return calc::parseStoredNumber(decimalText(millimetres, 3));
}

int64_t firstMillimetreAtOrBelow(float level)
{
    return firstMillimetreWhere(level, [level](float other) { return other >= level; });
}

int64_t firstMillimetreBelow(float level)
{
    return firstMillimetreWhere(level, [level](float other) { return other > level; });
}

}  // namespace design
