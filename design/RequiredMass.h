#pragma once

#include "design/WellEvaluation.h"

#include <cstdint>
#include <optional>

namespace design {

// Density of water and of the usual concrete ballast, kg/m³.
inline constexpr double kWaterDensity = 1000;
inline constexpr double kConcreteDensity = 2400;

// The smallest additional mass m_доп, in whole tenths of a kilogram, at which
// the check holds, the mass taking the place of the one entered (the switch
// on, this mass).
//
// While T > 0 a larger mass raises n_вс until the denominator F − G_k − G_гр
// turns negative, which meets the check as well; while T ≤ 0 only the negative
// denominator helps. Either way the verdict goes from "not met" to "met" once
// as the mass grows, so the mass is bracketed by doubling and then narrowed by
// bisection, each step a run of the calculation at the mass the printed text
// would give. A mass at which the calculation faults (the denominator exactly
// zero) counts as not met and is stepped over. What is found is safe by
// construction: the check holds at the mass found and not 0,1 kg below it.
struct RequiredMass {
    enum class Status {
        Found,       // tenths holds the mass (0 when the check holds without one)
        NotHelping,  // no mass the physical limits accept meets the check
        NoAnswer,    // the inputs were refused
    };
    Status status = Status::NoAnswer;
    int64_t tenths = 0;  // m_доп, 0,1 kg
    // The mass of a concrete ballast that does the same below water, 0,1 kg:
    // it weighs less by the water it displaces, m_доп·ρ_б / (ρ_б − ρ_в),
    // rounded up. Only with a mass found.
    std::optional<int64_t> concreteTenths;
};

// `ballastDensity` is ρ_б in kg/m³; it must exceed the water's (a lighter
// ballast floats): throws std::invalid_argument otherwise.
RequiredMass findRequiredMass(const WellInputs& well, double ballastDensity = kConcreteDensity);

// The float a mass of `tenths` tenths of a kilogram is stored as: what its
// text ("12,3") converts to.
float massOfTenths(int64_t tenths);

// The concrete ballast for an additional mass of `tenths`, in tenths rounded
// up. Throws std::invalid_argument for a density not above the water's.
int64_t concreteBallastTenths(int64_t tenths, double ballastDensity);

}  // namespace design
