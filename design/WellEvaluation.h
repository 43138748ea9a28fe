#pragma once

#include "calc/CalcErrors.h"
#include "calc/FlotationCase.h"
#include "calc/InputTexts.h"
#include "calc/Verdict.h"

#include <optional>
#include <string>

namespace design {

// A well's inputs converted once from its texts, ready to be computed again
// and again with one value changed. `inputs` holds the converted members the
// calculation reads (H, H0, the geometry, the soil, the masses, γw and m_доп)
// and zero in every derived member, which is the state runCalculation leaves
// the record in just before ComputeFlotation: so computing a copy gives the
// very record runCalculation gives for texts holding the same values.
struct WellInputs {
    calc::FlotationCase inputs;
    bool extraMassOn = false;  // the additional-mass switch, as the limits read it
};

// Why the calculation cannot be computed for a level or a mass of a well it
// computes otherwise: the fault it raised, and what that means for the well.
struct CalculationFault {
    enum class Cause {
        // The water at the foot of a cone of height 0: the cone's diameter at
        // the water divides by h_кон. The level is the border between the
        // telescope and the cylinder.
        ZeroConeHeight,
        // F = G_k + G_гр exactly: n_вс divides by zero (0/0 without friction).
        // Nothing lifts the well.
        BalancedForces,
        // Any other floating-point fault, such as an overflow of a force.
        Arithmetic,
    };
    Cause cause = Cause::Arithmetic;
    calc::FloatFault fault = calc::FloatFault::DivisionByZero;  // what the calculation raised

    bool operator==(const CalculationFault&) const = default;

    // A fault of the level or the mass at which it arose, not of the well:
    // other levels and masses compute.
    bool ofLevelOrMass() const { return cause != Cause::Arithmetic; }
};

// One run of the check on a prepared well.
struct Evaluation {
    enum class Outcome {
        Computed,  // accepted and computed
        Refused,   // the level check or the physical limits refuse the inputs
        Fault,     // the calculation raised a floating-point fault: `fault` says why
    };
    Outcome outcome = Outcome::Refused;
    CalculationFault fault;
    float stabilityFactor = 0;  // n_вс
    double denominator = 0;     // F − G_k − G_гр, as the verdict forms it
    float friction = 0;         // T
    double weightScale = 0;     // |F| + |G_k| + |G_гр|: how large the denominator's terms are
    int waterZone = 0;
    calc::Verdict verdict;  // never met for a well that was not computed

    bool computed() const { return outcome == Outcome::Computed; }
    bool met() const { return verdict.met; }
    // Computed, and the check does not hold: a level or a mass that is
    // refused or cannot be computed is no failure.
    bool fails() const { return computed() && !verdict.met; }
};

// The calculate command on `well` from the point where runCalculation has
// converted its texts: the level check (0 ≤ H0 < H), the physical limits,
// ComputeFlotation, the verdict. `record`, when given, receives the record as
// the calculation leaves it.
Evaluation evaluateWell(const WellInputs& well, calc::FlotationCase* record = nullptr);

// The texts converted and checked as runCalculation does it, and computed
// once: the well, or why it has no answer (the input check's or the limits'
// message, or the text of a conversion error or a floating-point fault). A
// well whose check cannot be computed at its own level and mass alone (a cone
// of height 0 with the water at its foot, F = G_k + G_гр exactly) is a well
// all the same: the answers are found at the levels and masses that compute,
// and `entered` says why its own cannot.
struct PreparedWell {
    std::optional<WellInputs> well;
    std::string refusal;  // empty when the well is there
    Evaluation entered;   // the check as entered, for the well that is there
};
PreparedWell prepareWell(const calc::InputTexts& texts);

// evaluateWell with H0 set to `level`, for a well whose inputs the physical
// limits accept (limitsAccepted): the limits do not read H0, so they are not
// tested again at every level of a scan.
Evaluation evaluateAtLevel(const WellInputs& acceptedWell, float level);
bool limitsAccepted(const WellInputs& well);

// The well's level just above its bottom: the deepest float level that the
// input check accepts (H0 < H). Needs H > 0.
float deepestLevel(const WellInputs& well);

}  // namespace design
