#include "design/WellEvaluation.h"

#include "calc/CalcErrors.h"
#include "calc/Calculation.h"
#include "calc/ComputeFlotation.h"
#include "calc/FlotationCaseFields.h"
#include "calc/PhysicalLimits.h"
#include "calc/Verdict.h"

#include <cmath>

namespace design {

using calc::FlotationCase;

namespace {

CalculationFault forcesFault(const FlotationCase& c, calc::FloatFault fault)
{
    // computeWaterZone2 marks its zone before it divides by h_кон.
    const bool coneDivision = fault != calc::FloatFault::Overflow && c.waterZone == 2 &&
                              c.heightCone == 0;
    return {coneDivision ? CalculationFault::Cause::ZeroConeHeight
                         : CalculationFault::Cause::Arithmetic,
            fault};
}

// The input check of the levels (the texts themselves are not empty, as
// prepareWell has seen them), then the calculation in its two parts, so that
// a fault is told by where it arose.
Evaluation computeChecked(FlotationCase& c, bool limitsPassed, bool extraMassOn)
{
    Evaluation result;
    if (c.waterLevel >= c.wellHeight || c.waterLevel < 0)
        return result;
    if (!limitsPassed &&
        calc::checkPhysicalLimits(c, extraMassOn).status != calc::kInputsAccepted)
        return result;
    result.outcome = Evaluation::Outcome::Fault;
    try {
        calc::computeForces(c);
    } catch (const calc::FloatingPointError& e) {
        result.fault = forcesFault(c, e.fault());
        return result;
    }
    result.denominator = calc::stabilityDenominator(c);
    try {
        calc::computeStabilityFactor(c);
    } catch (const calc::FloatingPointError& e) {
        result.fault = {result.denominator == 0 ? CalculationFault::Cause::BalancedForces
                                                : CalculationFault::Cause::Arithmetic,
                        e.fault()};
        return result;
    }
    result.outcome = Evaluation::Outcome::Computed;
    result.stabilityFactor = c.stabilityFactor;
    result.friction = c.frictionForce;
    result.weightScale = std::fabs(static_cast<double>(c.buoyancyForce)) +
                         std::fabs(static_cast<double>(c.wellWeight)) +
                         std::fabs(static_cast<double>(c.soilWeight));
    result.waterZone = c.waterZone;
    result.verdict = calc::decideVerdict(c);
    return result;
}

}  // namespace

PreparedWell prepareWell(const calc::InputTexts& texts)
{
    PreparedWell prepared;
    FlotationCase converted;
    try {
        const calc::InputCheckResult check = calc::prepareCalculation(converted, texts);
        if (check.status != calc::kInputsAccepted) {
            prepared.refusal = check.message;
            return prepared;
        }
    } catch (const calc::ConversionError& e) {
        prepared.refusal = e.what();
        return prepared;
    } catch (const calc::FloatingPointError& e) {
        prepared.refusal = e.what();
        return prepared;
    }
    WellInputs well;
    for (float FlotationCase::*member : calc::kInputMembers)
        well.inputs.*member = converted.*member;
    well.extraMassOn = texts.extraMassOn;
    prepared.entered = evaluateWell(well);
    if (prepared.entered.outcome == Evaluation::Outcome::Fault &&
        !prepared.entered.fault.ofLevelOrMass()) {
        prepared.refusal = calc::describe(prepared.entered.fault.fault);
        return prepared;
    }
    prepared.well = well;
    return prepared;
}

Evaluation evaluateWell(const WellInputs& well, FlotationCase* record)
{
    FlotationCase c = well.inputs;
    const Evaluation result = computeChecked(c, false, well.extraMassOn);
    if (record && result.computed())
        *record = c;
    return result;
}

bool limitsAccepted(const WellInputs& well)
{
    return calc::checkPhysicalLimits(well.inputs, well.extraMassOn).status ==
           calc::kInputsAccepted;
}

Evaluation evaluateAtLevel(const WellInputs& acceptedWell, float level)
{
    FlotationCase c = acceptedWell.inputs;
    c.waterLevel = level;
    return computeChecked(c, true, acceptedWell.extraMassOn);
}

float deepestLevel(const WellInputs& well)
{
    return std::nextafter(well.inputs.wellHeight, 0.0f);
}

}  // namespace design
