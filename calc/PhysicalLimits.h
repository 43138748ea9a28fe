#pragma once

#include "calc/FlotationCase.h"
#include "calc/InputCheck.h"

namespace calc {

// A well that cannot exist is refused before it is computed, so that it can
// never come out "met": a negative length, diameter, mass or unit weight, an
// outer diameter D under 1 mm (D = 0 included), a friction angle outside
// 0° ≤ ϕ < 90°, a telescope wider than the rings
// (d > D), or a well so much shorter than its parts that the ring count comes
// out negative. A well whose ring count comes out 0 is computed as it is: its
// telescope may be cut or pushed into the cone. Zero values are left to the
// calculation, which reports a zero divisor (γ' = 0, h_кол = 0) as its own
// error. The result names the first offending input in the window's order.

// The geometry alone, on converted d, D, h_тел, h_кон, h_кин, h_кол and H:
// what the drawing needs.
InputCheckResult checkGeometryLimits(const FlotationCase& c);

// Every input the calculation reads, converted; the extra mass only when it
// is switched on.
InputCheckResult checkPhysicalLimits(const FlotationCase& c, bool extraMassOn);

}  // namespace calc
