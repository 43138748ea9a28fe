#include "design/RequiredMass.h"

#include "calc/NumberText.h"
#include "design/DesignTexts.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace design {

namespace {

// Below 2^53 a count of tenths is an exact double, and its quotient by 10
// is the double nearest to the decimal text, as the text's conversion gives
// it; above, the text itself is converted.
constexpr int64_t kExactDoubleLimit = int64_t{1} << 53;

void requireBallastDensity(double ballastDensity)
{
    if (!ballastDensityAccepted(ballastDensity))
        throw std::invalid_argument("ballast density outside the accepted range");
}

}  // namespace

bool ballastDensityAccepted(double density)
{
    return density >= kLightestBallast && density <= kHeaviestBallast;
}

float massOfTenths(int64_t tenths)
{
    if (tenths < kExactDoubleLimit)
        return static_cast<float>(static_cast<double>(tenths) / 10.0);
    return calc::parseStoredNumber(decimalText(tenths, 1));
}

int64_t concreteBallastTenths(int64_t tenths, double ballastDensity)
{
    requireBallastDensity(ballastDensity);
    // With a whole density the product is exact and a whole quotient comes
    // out exact too, so the ceiling never rounds a whole number up. Within
    // the accepted densities the factor is at most 11, far inside int64_t.
    return static_cast<int64_t>(
        std::ceil(static_cast<double>(tenths) * ballastDensity / (ballastDensity - kWaterDensity)));
}

RequiredMass findRequiredMass(const WellInputs& well, double ballastDensity)
{
    requireBallastDensity(ballastDensity);
    WellInputs loaded = well;
    loaded.extraMassOn = true;
    const auto withMass = [&loaded](float mass) {
        loaded.inputs.extraMass = mass;
        return evaluateWell(loaded);
    };
    // What the search looks for: the check holds, or cannot be computed.
    const auto noFailure = [](const Evaluation& e) {
        return e.met() || e.outcome == Evaluation::Outcome::Fault;
    };
    const auto noFailureWith = [&](int64_t tenths) { return noFailure(withMass(massOfTenths(tenths))); };

    RequiredMass result;
    if (!limitsAccepted(well))
        return result;
    if (!noFailureWith(0)) {
        // Invariant: fails at `below`, does not at `above`.
        int64_t below = 0, above = 1;
        while (!noFailureWith(above)) {
            if (above == kLargestSearchedTenths) {
                // The largest float mass decides whether any mass helps: the
                // verdict only improves with the mass.
                const float largest = std::numeric_limits<float>::max();
                result.status = noFailure(withMass(largest)) ? RequiredMass::Status::BeyondSearch
                                                             : RequiredMass::Status::NotHelping;
                return result;
            }
            below = above;
            above = std::min(above * 2, kLargestSearchedTenths);
        }
        while (above - below > 1) {
            const int64_t middle = below + (above - below) / 2;
            (noFailureWith(middle) ? above : below) = middle;
        }
        result.tenths = above;
    }
    result.status = RequiredMass::Status::Found;
    if (const Evaluation found = withMass(massOfTenths(result.tenths));
        found.outcome == Evaluation::Outcome::Fault)
        result.uncomputable = found.fault;
    result.concreteTenths = concreteBallastTenths(result.tenths, ballastDensity);
    return result;
}

}  // namespace design
