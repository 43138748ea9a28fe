#pragma once

#include <optional>
#include <string>
#include <string_view>

// The units a designed network writes its lengths in, and their conversion
// to the metres of the well table, exactly where a decimal can.
namespace welltable {

enum class LengthUnit { Metre, Centimetre, Millimetre, Foot, UsSurveyFoot, Inch };

// The unit LandXML names ("meter", "millimeter", "USSurveyFoot", …, any
// case, "metre" spellings too); nothing for a name it does not know.
std::optional<LengthUnit> lengthUnitNamed(std::string_view name);

// The length `number` (a decimal point, as the files write it) in metres,
// with the decimal comma: "102.30" m is "102,30", 10.5 ft is "3,2004". The
// US survey foot (1200/3937 m) is no finite decimal: rounded to 0,1 mm.
// Throws calc::ConversionError for a text that is not a number.
std::string metresText(std::string_view number, LengthUnit unit);

// The same length in millimetres, for a diameter: "1000" for 1 m.
std::string millimetresText(std::string_view number, LengthUnit unit);

}  // namespace welltable
