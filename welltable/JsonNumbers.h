#pragma once

#include <cstddef>

namespace welltable {

// A float of the record as a JSON number: the shortest digits that read back
// as the same float (17.1, not 17.1000004), written in printf's %g notation
// as the JSON has always been: plain from 0.0001 up to 999999999 (a whole
// number to its last digit), with an exponent beyond ("1.5e-07", "1e+20").
// Zero keeps its sign ("-0"); an infinity or a NaN is written as printf
// writes it. `out` has room for kJsonNumberCapacity characters; returns the
// end.
inline constexpr size_t kJsonNumberCapacity = 32;
char* writeJsonNumber(char* out, float value);

}  // namespace welltable
