#pragma once

#include "design/WellEvaluation.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace design {

// Levels at which the calculation cannot be computed, next to each other in
// the search and for one reason: `shallowest` to `deepest`, one level when
// they are equal.
struct UncomputableLevels {
    float shallowest = 0;
    float deepest = 0;
    CalculationFault fault;
};

// The critical groundwater level H0_кр: the smallest depth from which the
// check holds at every level down to the bottom of the well at which it can
// be computed. A level at which it cannot be computed (a cone of height 0 at
// h_тел, F = G_k + G_гр) is no failure: the answer names it instead.
//
// The levels searched are every whole millimetre from the surface to the
// bottom, the deepest level the input check accepts, and each zone border
// with the floats either side of it, where n_вс jumps; LevelSearch finds the
// deepest of them at which the check fails without computing every one.
// H0_кр is the next millimetre down from there: the smallest whole number of
// millimetres whose text converts to a deeper float, so that the check holds
// there and fails less than a millimetre above it.
struct CriticalLevel {
    enum class Status {
        Found,     // the check holds from `millimetres` down, fails above
        AnyLevel,  // holds at every level up to the surface (H0 = 0)
        NoLevel,   // fails at the deepest level already (or holds only in a
                   // sliver too thin for a printed millimetre)
        TooTall,   // the well is deeper than kMillimetreLimit: not searched
        NoAnswer,  // the inputs were refused
    };
    Status status = Status::NoAnswer;
    int64_t millimetres = 0;  // H0_кр as printed, mm
    // The levels below H0_кр (every level, with AnyLevel) at which the check
    // cannot be computed, from the surface down; at most kListedUncomputable
    // runs of them, and how many more there are.
    std::vector<UncomputableLevels> uncomputable;
    size_t unlistedUncomputable = 0;
    int evaluations = 0;    // runs of the calculation the search made
    bool cutShort = false;  // see LevelSearch::cutShort
};

inline constexpr size_t kListedUncomputable = 8;

CriticalLevel findCriticalLevel(const WellInputs& well);

}  // namespace design
