#pragma once

#include "calc/FlotationCase.h"

#include <string>

namespace scheme {

// What the drawing of a well shows, in words, for those who cannot see it: the
// well's height, the groundwater level and the part of the well it lies in,
// e.g. "Колодец высотой H = 2 м, уровень грунтовых вод H0 = 1,5 м, в
// цилиндрической части колодца". Reads H, H0, h_тел, h_кон and h_в of a
// drawn well.
std::string describeScheme(const calc::FlotationCase& c);

}  // namespace scheme
