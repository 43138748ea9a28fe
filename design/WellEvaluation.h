#pragma once

#include "calc/FlotationCase.h"
#include "calc/InputTexts.h"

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

// The texts converted and checked as runCalculation does it, and computed
// once: the well, or why it has no answer (the input check's or the limits'
// message, or the text of a conversion error or a floating-point fault).
struct PreparedWell {
    std::optional<WellInputs> well;
    std::string refusal;  // empty when the well is there
};
PreparedWell prepareWell(const calc::InputTexts& texts);

// One run of the check on a prepared well.
struct Evaluation {
    enum class Outcome {
        Computed,  // accepted and computed
        Refused,   // the level check or the physical limits refuse the inputs
        Fault,     // the calculation raised a floating-point fault (a zero divisor)
    };
    Outcome outcome = Outcome::Refused;
    float stabilityFactor = 0;  // n_вс
    double denominator = 0;     // F − G_k − G_гр, as the verdict forms it
    int waterZone = 0;
    bool met = false;  // the verdict; never for a well that was not computed

    bool computed() const { return outcome == Outcome::Computed; }
};

// The calculate command on `well` from the point where runCalculation has
// converted its texts: the level check (0 ≤ H0 < H), the physical limits,
// ComputeFlotation, the verdict. `record`, when given, receives the record as
// the calculation leaves it.
Evaluation evaluateWell(const WellInputs& well, calc::FlotationCase* record = nullptr);

// evaluateWell with H0 set to `level`, for a well whose inputs the physical
// limits accept (limitsAccepted): the limits do not read H0, so they are not
// tested again at every level of a scan.
Evaluation evaluateAtLevel(const WellInputs& acceptedWell, float level);
bool limitsAccepted(const WellInputs& well);

// The well's level just above its bottom: the deepest float level that the
// input check accepts (H0 < H). Needs H > 0.
float deepestLevel(const WellInputs& well);

}  // namespace design
