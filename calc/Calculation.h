#pragma once

#include "FlotationCase.h"
#include "InputCheck.h"
#include "InputTexts.h"

namespace calc {

// Converts the input texts into the input members, in the fixed order that
// decides which bad text the user hears about first when several are wrong:
// d, D, h_тел, h_кон, h_кин, h_кол, γ, γ', φ, φ0, φ', φ0', m_кин, m_кол, m_кон.
// Each member is stored right after its conversion; a ConversionError (or an
// overflow on storing) ends it there.
void ReadInputs(FlotationCase& c, const InputTexts& texts);

// The calculate command without its window: convert H0 and H, check the
// inputs, reset the derived members, read the inputs, set γw and the extra
// mass, compute. Returns the check's verdict on the inputs; when it refuses
// them nothing but H0, H and inputStatus has changed and nothing is computed.
// Conversion errors and floating-point faults propagate as exceptions, leaving
// the members written before them in place.
InputCheckResult RunCalculation(FlotationCase& c, const InputTexts& texts);

}  // namespace calc
