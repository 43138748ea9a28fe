#pragma once

#include "design/WellEvaluation.h"

#include <cstdint>
#include <map>
#include <optional>

namespace design {

// The millimetres first..last of one water zone: levels the calculation
// computes with one set of formulas.
struct MillimetreRange {
    int64_t first = 0;
    int64_t last = 0;
};

// The runs of the calculation one critical-level search makes, each level
// computed once and remembered, and the search for the deepest level of a
// zone at which the check fails.
//
// Within one water zone T and F − G_k − G_гр are polynomials of at most third
// degree in H0, so is the margin T − 1,5·(F − G_k − G_гр), and a level fails
// only where the margin is not positive while the denominator is. The search
// computes a coarse grid of the zone's millimetres and takes the gap between
// two neighbouring levels as settled when the cubic through four computed
// levels around it keeps the margin above zero (or the denominator below
// it), and the denominator away from zero, by more than the rounding of the
// forces can move them; a gap that is not settled is split at its middle
// millimetre, down to neighbouring levels. A gap between two levels that
// cannot be computed for one reason is taken as a run of such levels.
// Levels that cannot be computed are no failure.
class LevelSearch {
public:
    // `acceptedWell` passes the physical limits (limitsAccepted).
    explicit LevelSearch(const WellInputs& acceptedWell);

    // The check at `level`, computed the first time it is asked for.
    const Evaluation& at(float level);

    // The deepest level of `zone` deeper than `floor` at which the check
    // fails, or none.
    std::optional<float> deepestFailure(const MillimetreRange& zone, float floor);

    // Every level computed so far, ascending.
    const std::map<float, Evaluation>& levels() const { return levels_; }
    // The runs of the calculation made so far.
    int evaluations() const { return evaluations_; }
    // True when the search ran out of runs somewhere and took a gap it could
    // not settle as failing just above its deeper end: the answer lies at or
    // below the exact one.
    bool cutShort() const { return cutShort_; }

private:
    std::optional<float> failureBetween(int64_t shallow, int64_t deep, float floor);
    bool settled(float shallow, float deep);

    const WellInputs& well_;
    std::map<float, Evaluation> levels_;
    float zoneTop_ = 0, zoneBottom_ = 0;  // the levels of the zone searched now
    int evaluations_ = 0;
    bool cutShort_ = false;
};

// The most runs of the calculation one search makes: about 2,5 ms. The
// usual well needs a hundred.
inline constexpr int kLevelSearchBudget = 20'000;

}  // namespace design
