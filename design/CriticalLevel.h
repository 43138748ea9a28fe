#pragma once

#include "design/WellEvaluation.h"

#include <cstdint>

namespace design {

// The critical groundwater level H0_кр: the smallest depth from which the
// check holds at every level down to the bottom of the well.
//
// n_вс(H0) jumps where the level passes from one part of the well to the next
// (h_тел, h_тел + h_кон), so nothing is assumed about its shape: the exact
// calculation is run every millimetre from the deepest accepted level up to
// the surface, and at each zone border and the floats either side of it; the
// first level that fails, going up, and the holding one below it are then
// narrowed by bisection down to adjacent floats.
//
// The printed depth has three decimals and is rounded down the well: the
// smallest whole number of millimetres whose text converts to a float at or
// below the crossing, so that the check holds there and fails less than a
// millimetre above it.
struct CriticalLevel {
    enum class Status {
        Found,     // the check holds from `millimetres` down, fails above
        AnyLevel,  // holds at every level up to the surface (H0 = 0)
        NoLevel,   // fails at the deepest level already (or holds only in a
                   // sliver too thin for a printed millimetre)
        NoAnswer,  // the inputs were refused
    };
    Status status = Status::NoAnswer;
    float crossing = 0;        // the shallowest level of the holding run, unrounded
    int64_t millimetres = 0;   // H0_кр as printed, mm
};

CriticalLevel findCriticalLevel(const WellInputs& well);

// The float a level of `millimetres` is stored as: what its text ("1,235")
// converts to.
float levelOfMillimetres(int64_t millimetres);

}  // namespace design
