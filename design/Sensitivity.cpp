#include "design/Sensitivity.h"

#include <algorithm>
#include <cmath>

namespace design {

namespace {

using calc::FlotationCase;

struct Uncertainty {
    SensitiveInput input;
    float FlotationCase::*member;
    enum class Kind { Angle, UnitWeight, Level } kind;
};

constexpr Uncertainty kUncertainties[]{
    {SensitiveInput::UnitWeight, &FlotationCase::unitWeight, Uncertainty::Kind::UnitWeight},
    {SensitiveInput::FrictionInner, &FlotationCase::frictionInner, Uncertainty::Kind::Angle},
    {SensitiveInput::FrictionOuter, &FlotationCase::frictionOuter, Uncertainty::Kind::Angle},
    {SensitiveInput::FrictionInnerGw, &FlotationCase::frictionInnerGw, Uncertainty::Kind::Angle},
    {SensitiveInput::FrictionOuterGw, &FlotationCase::frictionOuterGw, Uncertainty::Kind::Angle},
    {SensitiveInput::UnitWeightGw, &FlotationCase::unitWeightGw, Uncertainty::Kind::UnitWeight},
    {SensitiveInput::WaterLevel, &FlotationCase::waterLevel, Uncertainty::Kind::Level},
};

// The input moved down (direction −1) or up (+1) by its uncertainty.
float moved(const WellInputs& well, const Uncertainty& u, int direction)
{
    const double value = well.inputs.*u.member;
    switch (u.kind) {
    case Uncertainty::Kind::Angle:
        return static_cast<float>(value + direction * static_cast<double>(kAngleUncertainty));
    case Uncertainty::Kind::UnitWeight:
        return static_cast<float>(value * (1 + direction * kUnitWeightUncertainty));
    case Uncertainty::Kind::Level:
        return std::clamp(static_cast<float>(value + direction * kLevelUncertainty), 0.0f,
                          deepestLevel(well));
    }
    return static_cast<float>(value);
}

SensitivityCase caseWith(const WellInputs& well, const Uncertainty& u, int direction)
{
    WellInputs changed = well;
    SensitivityCase result;
    result.value = moved(well, u, direction);
    changed.inputs.*u.member = result.value;
    const Evaluation e = evaluateWell(changed);
    result.computed = e.computed();
    result.stabilityFactor = e.stabilityFactor;
    result.met = e.met;
    return result;
}

}  // namespace

std::vector<SensitivityRow> analyseSensitivity(const WellInputs& well)
{
    const Evaluation entered = evaluateWell(well);
    std::vector<SensitivityRow> rows;
    rows.reserve(std::size(kUncertainties));
    for (const Uncertainty& u : kUncertainties) {
        SensitivityRow row{u.input, caseWith(well, u, -1), caseWith(well, u, +1), 0};
        for (const SensitivityCase* moved : {&row.minus, &row.plus}) {
            if (moved->computed && entered.computed()) {
                row.effect = std::max(row.effect,
                                      std::fabs(static_cast<double>(moved->stabilityFactor) -
                                                entered.stabilityFactor));
            }
        }
        rows.push_back(row);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const SensitivityRow& a, const SensitivityRow& b) {
        return a.effect > b.effect;
    });
    return rows;
}

}  // namespace design
