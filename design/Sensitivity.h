#pragma once

#include "design/WellEvaluation.h"

#include <optional>
#include <vector>

namespace design {

// The inputs whose uncertainty the sensitivity table shows: the soil's
// γ, ϕ, ϕ0, ϕ', ϕ0', γ' and the groundwater level H0.
enum class SensitiveInput { UnitWeight, FrictionInner, FrictionOuter, FrictionInnerGw,
                            FrictionOuterGw, UnitWeightGw, WaterLevel };

// The usual uncertainty of each: friction angles ±2°, unit weights ±5 %, the
// level ±0,5 m (500 mm from a level of whole millimetres; kept within the
// well, 0 ≤ H0 < H). A move stays within what a soil can be: an angle from
// 0° to 90° (where the check refuses it), a unit weight from zero up.
inline constexpr float kAngleUncertainty = 2;            // degrees
inline constexpr double kUnitWeightUncertainty = 0.05;   // fraction
inline constexpr double kLevelUncertainty = 0.5;         // m

// The check with one input moved.
struct SensitivityCase {
    float value = 0;  // the input's moved value
    bool computed = false;  // false: the limits refused it or the calculation faulted
    float stabilityFactor = 0;
    calc::Verdict verdict;  // as the check gives it; never met when not computed

    // F − G_k − G_гр > 0: a buoyant force beyond the weight, which n_вс
    // measures the friction against.
    bool buoyed() const { return computed && !verdict.reasonShown; }
};

struct SensitivityRow {
    SensitiveInput input = SensitiveInput::UnitWeight;
    SensitivityCase minus, plus;  // the input lowered and raised
    // How dangerous the uncertainty is, which the rows are ranked by: a move
    // that turns a holding check to "не выполняется" first, then the
    // smallest n_вс a move reaches with a buoyant force beyond the weight.
    // A move that leaves the weight above the buoyant force is no danger,
    // whatever its n_вс: it has none then.
    bool turnsFailing = false;
    std::optional<float> smallestFactor;
};

// One row per input, each case a run of the calculation (friction does not
// grow evenly with the angles, so nothing is extrapolated), the most
// dangerous first; rows of equal danger keep the order of the window's
// tables. A well whose own check cannot be computed counts as one whose
// check does not hold: no move turns it failing.
std::vector<SensitivityRow> analyseSensitivity(const WellInputs& well);

}  // namespace design
