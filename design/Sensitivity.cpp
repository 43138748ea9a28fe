#include "design/Sensitivity.h"

#include "design/LevelGrid.h"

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

constexpr float kRightAngle = 90;

// A level moved by kLevelUncertainty: on whole millimetres the level typed
// 500 mm higher or lower, as the check computes it from its text.
float movedLevel(float level, int direction)
{
    constexpr int64_t kLevelUncertaintyMillimetres = 500;
    const int64_t millimetres = firstMillimetreAtOrBelow(level);
    if (levelOfMillimetres(millimetres) != level)
        return static_cast<float>(level + direction * kLevelUncertainty);
    return levelOfMillimetres(
        std::max<int64_t>(0, millimetres + direction * kLevelUncertaintyMillimetres));
}

// The input moved down (direction −1) or up (+1) by its uncertainty.
float moved(const WellInputs& well, const Uncertainty& u, int direction)
{
    const double value = well.inputs.*u.member;
    switch (u.kind) {
    case Uncertainty::Kind::Angle:
        return std::clamp(
            static_cast<float>(value + direction * static_cast<double>(kAngleUncertainty)), 0.0f,
            kRightAngle);
    case Uncertainty::Kind::UnitWeight:
        // A fraction of a unit weight the limits accept: never below zero.
        return static_cast<float>(value * (1 + direction * kUnitWeightUncertainty));
    case Uncertainty::Kind::Level:
        return std::clamp(movedLevel(well.inputs.waterLevel, direction), 0.0f, deepestLevel(well));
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
    result.verdict = e.verdict;
    return result;
}

void rateDanger(SensitivityRow& row, bool enteredMet)
{
    for (const SensitivityCase* moved : {&row.minus, &row.plus}) {
        if (enteredMet && moved->computed && !moved->verdict.met)
            row.turnsFailing = true;
        if (moved->buoyed())
            row.smallestFactor = std::min(moved->stabilityFactor,
                                          row.smallestFactor.value_or(moved->stabilityFactor));
    }
}

// The more dangerous row first: see SensitivityRow.
bool moreDangerous(const SensitivityRow& a, const SensitivityRow& b)
{
    if (a.turnsFailing != b.turnsFailing)
        return a.turnsFailing;
    if (!a.smallestFactor || !b.smallestFactor)
        return a.smallestFactor.has_value() && !b.smallestFactor.has_value();
    return *a.smallestFactor < *b.smallestFactor;
}

}  // namespace

std::vector<SensitivityRow> analyseSensitivity(const WellInputs& well)
{
    const bool enteredMet = evaluateWell(well).met();
    std::vector<SensitivityRow> rows;
    rows.reserve(std::size(kUncertainties));
    for (const Uncertainty& u : kUncertainties) {
        SensitivityRow row;
        row.input = u.input;
        row.minus = caseWith(well, u, -1);
        row.plus = caseWith(well, u, +1);
        rateDanger(row, enteredMet);
        rows.push_back(row);
    }
    std::stable_sort(rows.begin(), rows.end(), moreDangerous);
    return rows;
}

}  // namespace design
