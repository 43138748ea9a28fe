#include "calc/PhysicalLimits.h"

#include "calc/ComputeFlotation.h"
#include "calc/InputNames.h"
#include "calc/NumberText.h"

#include <optional>
#include <span>
#include <string>

namespace calc {

namespace {

using Member = float FlotationCase::*;

enum class Rule {
    NonNegative,    // a length, diameter, mass or unit weight
    FrictionAngle,  // 0° ≤ ϕ < 90°
    OuterDiameter,  // D ≥ 1 mm: a well has a wall to be buoyed up and to rub on the soil
};

struct Limit {
    Input input;
    Member member;
    Rule rule;
};

// The soil table's rows, then the well table's, in the window's order.
constexpr Limit kTableLimits[]{
    {Input::UnitWeight, &FlotationCase::unitWeight, Rule::NonNegative},
    {Input::FrictionInner, &FlotationCase::frictionInner, Rule::FrictionAngle},
    {Input::FrictionOuter, &FlotationCase::frictionOuter, Rule::FrictionAngle},
    {Input::FrictionInnerGw, &FlotationCase::frictionInnerGw, Rule::FrictionAngle},
    {Input::FrictionOuterGw, &FlotationCase::frictionOuterGw, Rule::FrictionAngle},
    {Input::UnitWeightGw, &FlotationCase::unitWeightGw, Rule::NonNegative},
    {Input::MassKineta, &FlotationCase::massKineta, Rule::NonNegative},
    {Input::MassRing, &FlotationCase::massRing, Rule::NonNegative},
    {Input::MassCone, &FlotationCase::massCone, Rule::NonNegative},
    {Input::HeightKineta, &FlotationCase::heightKineta, Rule::NonNegative},
    {Input::HeightRing, &FlotationCase::heightRing, Rule::NonNegative},
    {Input::HeightCone, &FlotationCase::heightCone, Rule::NonNegative},
    {Input::HeightTelescope, &FlotationCase::heightTelescope, Rule::NonNegative},
    {Input::DiameterOuter, &FlotationCase::diameterOuter, Rule::OuterDiameter},
    {Input::DiameterTelescope, &FlotationCase::diameterTelescope, Rule::NonNegative},
};
// The rows the drawing reads: the well's sizes.
constexpr std::span<const Limit> kGeometryLimits = std::span(kTableLimits).subspan(9);
constexpr Limit kExtraMassLimit{Input::ExtraMass, &FlotationCase::extraMass, Rule::NonNegative};

InputCheckResult refusal(std::optional<Input> input, std::string message)
{
    return {kWellImpossible, std::move(message), input};
}

std::string valueText(float value) { return shortestNumberText(value); }

constexpr float kRightAngle = 90;
// The narrowest well: below a millimetre every size of it is lost in the
// rounding of the forces (D = 1E-30 m comes out "met" on its weight alone).
constexpr float kNarrowestWell = 0.001f;  // m, what "0,001" converts to

// The test alone, which every row of a batch runs: nothing is built for a
// value within its limit.
bool within(const FlotationCase& c, const Limit& limit)
{
    const float value = c.*limit.member;
    switch (limit.rule) {
    case Rule::NonNegative:
        return value >= 0;
    case Rule::FrictionAngle:
        return value >= 0 && value < kRightAngle;
    case Rule::OuterDiameter:
        return value >= kNarrowestWell;
    }
    return false;
}

InputCheckResult refusalFor(const FlotationCase& c, const Limit& limit)
{
    const std::string name(inputName(limit.input));
    const float value = c.*limit.member;
    const std::string text = valueText(value);
    if (limit.rule == Rule::FrictionAngle)
        return refusal(limit.input,
                       name + ": угол трения должен быть не меньше 0° и меньше 90° (" + text + ")");
    if (limit.rule == Rule::OuterDiameter && !(value < 0))
        return refusal(limit.input,
                       name + ": значение должно быть не меньше 0,001 м (" + text + ")");
    return refusal(limit.input, name + ": значение не может быть отрицательным (" + text + ")");
}

std::optional<InputCheckResult> firstBroken(const FlotationCase& c, std::span<const Limit> limits)
{
    for (const Limit& limit : limits) {
        if (!within(c, limit))
            return refusalFor(c, limit);
    }
    return std::nullopt;
}

std::optional<InputCheckResult> wellShape(const FlotationCase& c)
{
    if (c.diameterTelescope > c.diameterOuter) {
        return refusal(Input::DiameterTelescope,
                       "Диаметр телескопа d = " + valueText(c.diameterTelescope) +
                           " м больше диаметра колец D = " + valueText(c.diameterOuter) +
                           " м: такой колодец не собрать");
    }
    // A zero ring height is the calculation's own division by zero.
    if (c.heightRing > 0) {
        FlotationCase rings = c;
        computeCylinderAndRings(rings);
        if (rings.ringCount < 0) {
            return refusal(Input::WellHeight,
                           "Колодец высотой H = " + valueText(c.wellHeight) +
                               " м короче своих частей: число колец получается отрицательным "
                               "(N = " +
                               valueText(rings.ringCount) + ")");
        }
    }
    return std::nullopt;
}

}  // namespace

InputCheckResult checkGeometryLimits(const FlotationCase& c)
{
    if (auto refused = firstBroken(c, kGeometryLimits))
        return *refused;
    if (auto refused = wellShape(c))
        return *refused;
    return {};
}

InputCheckResult checkPhysicalLimits(const FlotationCase& c, bool extraMassOn)
{
    if (auto refused = firstBroken(c, kTableLimits))
        return *refused;
    if (extraMassOn && !within(c, kExtraMassLimit))
        return refusalFor(c, kExtraMassLimit);
    if (auto refused = wellShape(c))
        return *refused;
    return {};
}

}  // namespace calc
