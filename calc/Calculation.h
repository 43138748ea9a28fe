#pragma once

#include "calc/FlotationCase.h"
#include "calc/InputCheck.h"
#include "calc/InputReading.h"
#include "calc/InputTexts.h"

namespace calc {

// The calculate command without its window: convert H0 and H, check the
// inputs, reset the derived members, read the inputs, set γw and the extra
// mass, compute. Returns the check's verdict on the inputs; when it refuses
// them nothing but H0, H and inputStatus has changed and nothing is computed.
// Conversion errors and floating-point faults propagate as exceptions, leaving
// the members written before them in place.
InputCheckResult runCalculation(FlotationCase& c, const InputTexts& texts);

}  // namespace calc
