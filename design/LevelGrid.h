#pragma once

#include <cstdint>

namespace design {

// The groundwater levels the design answers print: whole millimetres, each
// the float its text with three decimals ("1,235") converts to. Deep down a
// float cannot tell neighbouring millimetres apart, so several of them may
// name one level; the level never decreases as the millimetres grow.

// The deepest level counted in millimetres, 10^15 m: the count stays well
// inside an int64_t. A taller well has no critical level.
inline constexpr int64_t kMillimetreLimit = 1'000'000'000'000'000'000;

// The float a level of `millimetres` (0 ≤ millimetres ≤ kMillimetreLimit) is
// stored as.
float levelOfMillimetres(int64_t millimetres);

// The fewest millimetres whose level is at `level` or deeper, and the fewest
// whose level is deeper than `level`: the printed depth of a level rounded
// down the well. Need 0 ≤ level ≤ levelOfMillimetres(kMillimetreLimit), and
// the second a level above that.
int64_t firstMillimetreAtOrBelow(float level);
int64_t firstMillimetreBelow(float level);

}  // namespace design
