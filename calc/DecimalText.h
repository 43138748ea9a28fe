#pragma once

#include "calc/CalcErrors.h"
#include "calc/NumberText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace calc {

// A number text whose digits reach further from the decimal separator than
// exact arithmetic on texts goes (DecimalNumber::kMaxPlaces): "1e400".
class DecimalRangeError : public ConversionError {
public:
    explicit DecimalRangeError(std::string_view text);
};

// A number as its text writes it, kept exactly: the digits and the place of
// the decimal separator, never a binary fraction. Elevations are subtracted
// this way, so that H = 102,30 − 99,10 is the text "3,20" a user would type,
// which the calculation then converts as it converts every typed value
// (the difference of the two floats would be 3,2000046).
class DecimalNumber {
public:
    // Digits a number may have on either side of the separator.
    static constexpr int kMaxPlaces = 100;

    DecimalNumber() = default;  // zero

    // The number `text` holds, read by the rules of parseNumber (blanks
    // around it, a sign, the decimal comma or point, an exponent). Throws
    // ConversionError naming a text that is not a number, DecimalRangeError
    // for one beyond kMaxPlaces places.
    static DecimalNumber fromText(std::string_view text, char separator = kDecimalComma);

    // Exact; the result keeps the more decimals of the two: 3,20 − 1 is 2,20.
    DecimalNumber operator+(const DecimalNumber& other) const;
    DecimalNumber operator-(const DecimalNumber& other) const;
    // Exact, with the decimals of both: 12,5 × 0,3048 is 3,81000.
    DecimalNumber times(const DecimalNumber& factor) const;
    // The number × numerator / denominator, rounded half away from zero to
    // `decimals` places (at least its own), for a factor that no decimal
    // writes exactly, such as the US survey foot's 1200/3937 m.
    DecimalNumber timesRatio(uint32_t numerator, uint32_t denominator, int decimals) const;
    // Without the zeros that end its fraction: 1200,000 is 1200.
    DecimalNumber withoutTrailingZeros() const;
    // Written with at least `decimals` decimals: 2,5 with 2 is 2,50.
    DecimalNumber withAtLeastDecimals(int decimals) const;

    // By value: 3,2 and 3,20 are equal.
    int compare(const DecimalNumber& other) const;
    bool operator==(const DecimalNumber& other) const { return compare(other) == 0; }
    bool operator<(const DecimalNumber& other) const { return compare(other) < 0; }
    int sign() const { return digits_.empty() ? 0 : negative_ ? -1 : 1; }
    int decimals() const { return scale_; }

    // The text with the separator, every decimal it keeps written: "3,20",
    // "-0,5", "1200"; zero has no sign.
    std::string text(char separator = kDecimalComma) const;

private:
    DecimalNumber(bool negative, std::string digits, int scale);
    // The digits as a whole number of units of 10^-scale, `scale` ≥ scale_.
    std::string digitsAtScale(int scale) const;

    bool negative_ = false;
    std::string digits_;  // the magnitude's digits without leading zeros; empty for zero
    int scale_ = 0;       // how many of them stand after the separator
};

// minuend − subtrahend on their texts: "102,30" − "99,10" is "3,20". Throws
// what DecimalNumber::fromText throws, for the text at fault.
std::string differenceText(std::string_view minuend, std::string_view subtrahend);

}  // namespace calc
