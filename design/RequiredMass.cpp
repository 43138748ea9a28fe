#include "design/RequiredMass.h"

#include <cmath>
#include <stdexcept>

namespace design {

namespace {

// The largest mass tried, in tenths: 2^62 (about 4,6·10^17 kg) is still far
// from the float range of G_k, so the calculation itself never overflows
// while the mass is bracketed.
constexpr int64_t kLargestTenths = int64_t{1} << 62;

void requireSinkingBallast(double ballastDensity)
{
    if (!(ballastDensity > kWaterDensity) || !std::isfinite(ballastDensity))
        throw std::invalid_argument("ballast density must exceed the water's");
}

}  // namespace

float massOfTenths(int64_t tenths)
{
    // tenths / 10.0 is the double nearest to the decimal text, as the text's
    // conversion gives it, stored as a float the same way.
    return static_cast<float>(static_cast<double>(tenths) / 10.0);
}

int64_t concreteBallastTenths(int64_t tenths, double ballastDensity)
{
    requireSinkingBallast(ballastDensity);
    // With a whole density the product is exact and a whole quotient comes
    // out exact too, so the ceiling never rounds a whole number up.
    return static_cast<int64_t>(
        std::ceil(static_cast<double>(tenths) * ballastDensity / (ballastDensity - kWaterDensity)));
}

RequiredMass findRequiredMass(const WellInputs& well, double ballastDensity)
{
    requireSinkingBallast(ballastDensity);
    WellInputs loaded = well;
    loaded.extraMassOn = true;
    auto metWith = [&loaded](int64_t tenths) {
        loaded.inputs.extraMass = massOfTenths(tenths);
        return evaluateWell(loaded).met;
    };

    RequiredMass result;
    result.status = RequiredMass::Status::Found;
    if (!metWith(0)) {
        // Invariant: not met at `below`, met at `above`.
        int64_t below = 0, above = 1;
        while (!metWith(above)) {
            if (above >= kLargestTenths) {
                result.status = RequiredMass::Status::NotHelping;
                return result;
            }
            below = above;
            above *= 2;
        }
        while (above - below > 1) {
            const int64_t middle = below + (above - below) / 2;
            (metWith(middle) ? above : below) = middle;
        }
        result.tenths = above;
    }
    result.concreteTenths = concreteBallastTenths(result.tenths, ballastDensity);
    return result;
}

}  // namespace design
