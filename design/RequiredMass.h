#pragma once

#include "design/WellEvaluation.h"

#include <cstdint>
#include <optional>

namespace design {

// Density of water and of the usual concrete ballast, kg/m³.
inline constexpr double kWaterDensity = 1000;
inline constexpr double kConcreteDensity = 2400;
// The ballast densities taken: from a light concrete that still sinks well
// to beyond the densest metal. Within them the concrete ballast of the
// largest mass searched stays within an int64_t of tenths.
inline constexpr double kLightestBallast = 1100;
inline constexpr double kHeaviestBallast = 25000;

bool ballastDensityAccepted(double density);

// The largest additional mass searched, 10^16 kg, in tenths.
inline constexpr int64_t kLargestSearchedTenths = 100'000'000'000'000'000;

// The smallest additional mass m_доп, in whole tenths of a kilogram, from
// which the check holds, the mass taking the place of the one entered (the
// switch on, this mass).
//
// While T > 0 a larger mass raises n_вс until the denominator F − G_k − G_гр
// turns negative, which meets the check as well; while T ≤ 0 only the negative
// denominator helps. Either way the verdict goes from "not met" to "met" once
// as the mass grows, with at most the masses where the denominator is exactly
// zero between them, which cannot be computed and are no failure. So the mass
// is bracketed by doubling and then narrowed by bisection, each step a run of
// the calculation at the mass the printed text converts to. The check holds
// at the mass found, or cannot be computed there (`uncomputable` says why),
// and fails 0,1 kg below it.
struct RequiredMass {
    enum class Status {
        Found,         // tenths holds the mass (0 when the check holds without one)
        BeyondSearch,  // no mass up to kLargestSearchedTenths helps, a larger one does
        NotHelping,    // no mass the program takes, up to the largest float, helps
        NoAnswer,      // the inputs were refused
    };
    Status status = Status::NoAnswer;
    int64_t tenths = 0;  // m_доп, 0,1 kg
    // Why the check cannot be computed at the mass found, when it cannot.
    std::optional<CalculationFault> uncomputable;
    // The mass of a concrete ballast that does the same below water, 0,1 kg:
    // it weighs less by the water it displaces, m_доп·ρ_б / (ρ_б − ρ_в),
    // rounded up. Only with a mass found.
    std::optional<int64_t> concreteTenths;
};

// `ballastDensity` is ρ_б in kg/m³, accepted by ballastDensityAccepted:
// throws std::invalid_argument otherwise.
RequiredMass findRequiredMass(const WellInputs& well, double ballastDensity = kConcreteDensity);

// The float a mass of `tenths` tenths of a kilogram (0 ≤ tenths) is stored
// as: what its text ("12,3") converts to.
float massOfTenths(int64_t tenths);

// The concrete ballast for an additional mass of 0 ≤ tenths ≤
// kLargestSearchedTenths, in tenths rounded up. Throws std::invalid_argument
// for a density ballastDensityAccepted refuses.
int64_t concreteBallastTenths(int64_t tenths, double ballastDensity);

}  // namespace design
