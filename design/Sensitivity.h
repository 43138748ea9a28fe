#pragma once

#include "design/WellEvaluation.h"

#include <vector>

namespace design {

// The inputs whose uncertainty the sensitivity table shows: the soil's
// γ, ϕ, ϕ0, ϕ', ϕ0', γ' and the groundwater level H0.
enum class SensitiveInput { UnitWeight, FrictionInner, FrictionOuter, FrictionInnerGw,
                            FrictionOuterGw, UnitWeightGw, WaterLevel };

// The usual uncertainty of each: friction angles ±2°, unit weights ±5 %, the
// level ±0,5 m (kept within 0 ≤ H0 < H).
inline constexpr float kAngleUncertainty = 2;            // degrees
inline constexpr double kUnitWeightUncertainty = 0.05;   // fraction
inline constexpr double kLevelUncertainty = 0.5;         // m

// The check with one input moved.
struct SensitivityCase {
    float value = 0;  // the input's moved value
    bool computed = false;  // false: the limits refused it or the calculation faulted
    float stabilityFactor = 0;
    bool met = false;
};

struct SensitivityRow {
    SensitiveInput input = SensitiveInput::UnitWeight;
    SensitivityCase minus, plus;  // the input lowered and raised
    // The larger |Δn_вс| of the two cases against the entered inputs; 0 when
    // neither was computed.
    double effect = 0;
};

// One row per input, each case a run of the calculation (friction does not
// grow evenly with the angles, so nothing is extrapolated), the strongest
// effect first. Needs a well whose entered inputs compute.
std::vector<SensitivityRow> analyseSensitivity(const WellInputs& well);

}  // namespace design
