#pragma once

#include <string>
#include <string_view>

namespace calc {

// Numbers are read and written with the decimal comma of the Russian locale,
// whatever locale the system runs in, so that built-in texts such as "1,5"
// always convert. The separator is a parameter so the same rules can be
// exercised with a decimal point.
inline constexpr char kDecimalComma = ',';
// Typed numbers may also carry a decimal point, as they do when copied from
// an English spreadsheet or a calculator; output keeps the comma.
inline constexpr char kDecimalPoint = '.';

// Converts an input text. Accepted, apart from blanks around it: an optional
// sign, digits with at most one decimal separator (`separator` or the decimal
// point; at least one digit), and an optional exponent (E or e, optional
// sign, digits). A thousands separator is never accepted: "1.234,5" and
// "1 234" are not numbers, "1.234" is one point two three four. Anything else, the empty
// text and a text of blanks included, throws ConversionError naming the text.
// A value too large for a double comes back as an infinity of its sign (it
// overflows when stored), a value too small as a zero of its sign.
double parseNumber(std::string_view text, char separator = kDecimalComma);

// parseNumber, then storeAsFloat: the value as an input member holds it.
float parseStoredNumber(std::string_view text, char separator = kDecimalComma);

// Fixed notation with precision 5 and `decimals` digits after the separator:
// the float's 18-digit decimal expansion is cut after the fifth significant
// digit or after the last decimal, whichever comes first, and rounded half
// away from zero; missing decimals are filled with zeros; a value that rounds
// to zero carries no minus. A value with more than 5 integer digits after
// rounding is written in scientific notation with 5 significant digits, as
// 1,2346E+5.
std::string fixedNumberText(float value, int decimals, char separator = kDecimalComma);

// The shortest text that reads back as the same float ("-0,1", "1E+20"), for
// quoting a value the user typed in a message.
std::string shortestNumberText(float value, char separator = kDecimalComma);

// General notation: 15 significant digits, no trailing zeros, no separator for
// a whole number; scientific notation beyond 15 integer digits or below 1E-5.
// The report writes its constants, such as 3.14, this way.
std::string GeneralNumberText(double value, char separator = kDecimalComma);

}  // namespace calc
