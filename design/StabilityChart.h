#pragma once

#include "design/WellEvaluation.h"

#include <span>
#include <vector>

namespace design {

// n_вс over the groundwater level, for a chart: the data only, no drawing.
struct ChartPoint {
    float waterLevel = 0;       // H0, m
    float stabilityFactor = 0;  // n_вс; 0 where the point errored
    // F − G_k − G_гр ≤ 0: no buoyant force beyond the weight, the check holds
    // whatever n_вс says.
    bool outweighed = false;
    bool met = false;
    int waterZone = 0;
    bool errored = false;  // the calculation refused or faulted: leave it out
};

struct StabilityChart {
    // Ascending in H0, from the surface to the deepest accepted level.
    std::vector<ChartPoint> points;
    float wellHeight = 0;       // H
    float telescopeBottom = 0;  // h_тел: zone 1 above, zone 2 below
    float coneBottom = 0;       // h_тел + h_кон: zone 3 below
    ChartPoint current;         // at the entered H0
};

inline constexpr int kChartSamples = 300;

// `samples` evenly spaced levels from 0 to H (H itself, which the input
// check refuses, replaced by the deepest accepted level), plus each zone
// border and the float just below it, so the jumps show, plus the entered
// level, plus the levels `alsoAt` (those where the calculation cannot be
// computed, so that the curve breaks there).
StabilityChart chartStability(const WellInputs& well, int samples = kChartSamples,
                              std::span<const float> alsoAt = {});

}  // namespace design
