#pragma once

#include "calc/FlotationCase.h"

namespace calc {

// The flotation check proper. Takes a record whose derived members were zeroed
// and whose inputs were converted, and computes the ring count, the weight of
// the well G_k, the weight of the soil on the well G_гр, the buoyant force F,
// the side friction T and the stability factor n_вс = T / (F − G_k − G_гр),
// with the formulas of the water zone in which the groundwater level lies.
//
// Every step is evaluated in double from the stored floats and stored as a
// float before the next step reads it. A floating-point fault throws
// FloatingPointError; the member of the failing step keeps its previous value.
void ComputeFlotation(FlotationCase& c);

// ComputeFlotation in its two parts, for a caller that must know which of
// them faulted: the forces G_k, G_гр, F and T with every step before them,
// then n_вс from them. Their faults are ComputeFlotation's.
void computeForces(FlotationCase& c);
void computeStabilityFactor(FlotationCase& c);

// n_вс's denominator (F − G_k) − G_гр as the factor and the verdict form it,
// in double from the stored forces.
double stabilityDenominator(const FlotationCase& c);

// Which parts of the well the groundwater level H0 lies in, tested on the
// stored members with the sums formed in double: the telescope
// (0 ≤ H0 ≤ h_тел), the cone (h_тел ≤ H0 ≤ h_тел + h_кон) and the cylindrical
// part (h_тел + h_кон < H0 ≤ h_тел + h_кон + h_в). Two ranges touch at their
// common border. Needs h_в.
struct WaterZoneTests {
    bool telescope = false;
    bool cone = false;
    bool cylinder = false;
};
WaterZoneTests waterZoneTests(const FlotationCase& c);

// The zone the calculation keeps: 1, 2 or 3 as above (the later one where two
// touch), 0 for a level in none of them.
int waterZoneOf(const FlotationCase& c);

// Height of the cylindrical part h_в = H − h_тел − h_кон and the number of
// rings N that fill it above the kineta: the raw count (h_в − h_кин) / h_кол is
// stored, then rounded down, plus one ring when the fraction exceeds 0.2.
// Shared by the calculation and the drawing.
void computeCylinderAndRings(FlotationCase& c);

}  // namespace calc
