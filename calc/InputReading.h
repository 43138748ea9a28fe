#pragma once

#include "calc/FlotationCase.h"
#include "calc/InputCheck.h"
#include "calc/InputTexts.h"

namespace calc {

// The conversions of the input texts into the record, shared by the
// calculation and the drawing. Each member is stored right after its
// conversion; a ConversionError (or an overflow on storing) ends the
// conversions there and leaves the members written before it in place. The
// order decides which bad text the user hears about first when several are
// wrong.

// A text that is not a number throws InputConversionError, which names the
// input it stands in.

// d, D, h_тел, h_кон, h_кин, h_кол: the well's geometry.
void readGeometry(FlotationCase& c, const InputTexts& texts);

// H0 and H, then the input check, whose status is stored in inputStatus.
InputCheckResult readAndCheckLevels(FlotationCase& c, const InputTexts& texts);

// What the drawing needs: the geometry, H0 and H, in this order, then the
// input check and the limits of the geometry; when the inputs are accepted,
// the cylindrical part and the ring count computed from them.
InputCheckResult readCheckedGeometry(FlotationCase& c, const InputTexts& texts);

// The additional mass m_доп while its switch is on, otherwise 0.
float readExtraMass(const InputTexts& texts);

// Every input the calculation reads after the check, in the fixed order:
// d, D, h_тел, h_кон, h_кин, h_кол, γ, γ', φ, φ0, φ', φ0', m_кин, m_кол, m_кон.
void ReadInputs(FlotationCase& c, const InputTexts& texts);

}  // namespace calc
