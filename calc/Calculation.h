#pragma once

#include "calc/FlotationCase.h"
#include "calc/InputCheck.h"
#include "calc/InputReading.h"
#include "calc/InputTexts.h"

namespace calc {

// The calculate command without its window: convert H0 and H, check the
// inputs, reset the derived members, read the inputs, set γw and the extra
// mass, refuse a well that cannot exist, compute. Returns the checks' verdict
// on the inputs; when the input check refuses them nothing but H0, H and
// inputStatus has changed, when the physical limits refuse them the inputs
// are read but nothing is computed.
// Conversion errors and floating-point faults propagate as exceptions, leaving
// the members written before them in place.
InputCheckResult runCalculation(FlotationCase& c, const InputTexts& texts);

// runCalculation up to the calculation itself: the inputs converted and
// checked, the derived members zero. Throws what runCalculation throws on
// converting.
InputCheckResult prepareCalculation(FlotationCase& c, const InputTexts& texts);

}  // namespace calc
