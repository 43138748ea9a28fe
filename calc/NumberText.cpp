#include "calc/NumberText.h"

#include "calc/Blanks.h"
#include "calc/CalcErrors.h"
#include "calc/CheckedArithmetic.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace calc {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Decimal exponent of the leading significant digit of mantissa × 10^exponent,
// used only to tell an overflow from an underflow when from_chars gives up.
long long leadingDigitExponent(std::string_view integerDigits, std::string_view fractionDigits,
                               long long exponent)
{
    const auto firstInt = integerDigits.find_first_not_of('0');
    if (firstInt != std::string_view::npos)
        return exponent + static_cast<long long>(integerDigits.size() - firstInt) - 1;
    const auto firstFrac = fractionDigits.find_first_not_of('0');
    if (firstFrac == std::string_view::npos)
        return std::numeric_limits<long long>::min();  // the value is zero
    return exponent - static_cast<long long>(firstFrac) - 1;
}

// A decimal number written out as significant digits and the power of ten of
// the first one: value = 0.digits × 10^(exponent + 1).
struct DecimalDigits {
    std::string digits;
    int exponent = 0;
    bool isZero() const { return digits.find_first_not_of('0') == std::string::npos; }
};

// The exact decimal expansion of |value| to `significant` digits.
DecimalDigits expand(double value, int significant)
{
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, std::fabs(value),
                                   std::chars_format::scientific, significant - 1)
                         .ptr;
    DecimalDigits result;
    const char* p = buffer;
    for (; p != end && *p != 'e'; ++p) {
        if (isDigit(*p))
            result.digits.push_back(*p);
    }
    int exponent = 0;
    if (p != end) {
        ++p;  // 'e'
        const bool negative = *p == '-';
        ++p;  // sign
        std::from_chars(p, end, exponent);
        if (negative)
            exponent = -exponent;
    }
    result.exponent = exponent;
    return result;
}

// Keeps the first `keep` digits, rounding half away from zero on the first
// digit cut off. keep may be zero or negative: the kept part is then empty and
// the result is either zero or one unit of the last kept place.
DecimalDigits roundToDigits(const DecimalDigits& expansion, int keep)
{
    DecimalDigits rounded;
    if (keep < 0) {
        rounded.digits.assign(1, '0');
        return rounded;
    }
    const bool roundUp = static_cast<size_t>(keep) < expansion.digits.size() &&
                         expansion.digits[static_cast<size_t>(keep)] >= '5';
    if (keep == 0) {
        rounded.digits.assign(1, roundUp ? '1' : '0');
        rounded.exponent = expansion.exponent + 1;
        return rounded;
    }
    rounded.digits = expansion.digits.substr(0, static_cast<size_t>(keep));
    rounded.exponent = expansion.exponent;
    if (roundUp) {
        int i = keep - 1;
        for (; i >= 0 && rounded.digits[static_cast<size_t>(i)] == '9'; --i)
            rounded.digits[static_cast<size_t>(i)] = '0';
        if (i >= 0) {
            ++rounded.digits[static_cast<size_t>(i)];
        } else {
            rounded.digits.insert(rounded.digits.begin(), '1');
            ++rounded.exponent;
        }
    }
    return rounded;
}

// d,dddE±x with trailing zeros of the mantissa dropped.
std::string scientificText(bool negative, DecimalDigits number, char separator)
{
    const auto last = number.digits.find_last_not_of('0');
    number.digits.erase(last + 1);
    std::string text = negative ? "-" : "";
    text += number.digits.front();
    if (number.digits.size() > 1) {
        text += separator;
        text.append(number.digits, 1);
    }
    text += number.exponent < 0 ? "E-" : "E+";
    text += std::to_string(std::abs(number.exponent));
    return text;
}

// Writes the digits in positional notation with exactly `decimals` digits
// after the separator (none and no separator when decimals is 0).
std::string positionalText(bool negative, const DecimalDigits& number, int decimals,
                           char separator)
{
    auto digitAt = [&number](int place) {  // place 0 is the leading digit
        return place >= 0 && place < static_cast<int>(number.digits.size())
                   ? number.digits[static_cast<size_t>(place)]
                   : '0';
    };
    std::string text = negative ? "-" : "";
    if (number.exponent < 0) {
        text += '0';
    } else {
        for (int place = 0; place <= number.exponent; ++place)
            text += digitAt(place);
    }
    if (decimals > 0) {
        text += separator;
        for (int k = 1; k <= decimals; ++k)
            text += digitAt(number.exponent + k);
    }
    return text;
}

}  // namespace

double parseNumber(std::string_view text, char separator)
{
    const std::string_view body = trimBlanks(text);
    size_t pos = 0;
    bool negative = false;
    if (pos < body.size() && (body[pos] == '+' || body[pos] == '-'))
        negative = body[pos++] == '-';

    const size_t integerStart = pos;
    while (pos < body.size() && isDigit(body[pos]))
        ++pos;
    const std::string_view integerDigits = body.substr(integerStart, pos - integerStart);
    std::string_view fractionDigits;
    if (pos < body.size() && (body[pos] == separator || body[pos] == kDecimalPoint)) {
        const size_t fractionStart = ++pos;
        while (pos < body.size() && isDigit(body[pos]))
            ++pos;
        fractionDigits = body.substr(fractionStart, pos - fractionStart);
    }
    if (integerDigits.empty() && fractionDigits.empty())
        throw ConversionError(text);

    long long exponent = 0;
    std::string_view exponentText;
    if (pos < body.size() && (body[pos] == 'e' || body[pos] == 'E')) {
        const size_t exponentStart = ++pos;
        if (pos < body.size() && (body[pos] == '+' || body[pos] == '-'))
            ++pos;
        const size_t digitsStart = pos;
        while (pos < body.size() && isDigit(body[pos]))
            ++pos;
        if (pos == digitsStart)
            throw ConversionError(text);
        exponentText = body.substr(exponentStart, pos - exponentStart);
        // Saturate: beyond a few thousand the value is an infinity or a zero anyway.
        const bool exponentNegative = exponentText.front() == '-';
        for (char c : body.substr(digitsStart, pos - digitsStart))
            exponent = std::min<long long>(exponent * 10 + (c - '0'), 1'000'000);
        if (exponentNegative)
            exponent = -exponent;
    }
    if (pos != body.size())
        throw ConversionError(text);

    std::string normalized;
    normalized.reserve(integerDigits.size() + fractionDigits.size() + exponentText.size() + 4);
    if (negative)
        normalized += '-';
    normalized += integerDigits.empty() ? std::string_view("0") : integerDigits;
    normalized += '.';
    normalized += fractionDigits;
    if (!exponentText.empty()) {
        normalized += 'e';
        normalized += exponentText;
    }

    double value = 0;
    const auto [end, error] =
        std::from_chars(normalized.data(), normalized.data() + normalized.size(), value);
    if (error == std::errc::result_out_of_range) {
        const bool tiny = leadingDigitExponent(integerDigits, fractionDigits, exponent) < 0;
        const double magnitude = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        return negative ? -magnitude : magnitude;
    }
    if (error != std::errc() || end != normalized.data() + normalized.size())
        throw ConversionError(text);
    return value;
}

float parseStoredNumber(std::string_view text, char separator)
{
    return storeAsFloat(parseNumber(text, separator));
}

std::string fixedNumberText(float value, int decimals, char separator)
{
    constexpr int kPrecision = 5;
    constexpr int kExpansionDigits = 18;
    const DecimalDigits expansion = expand(value, kExpansionDigits);
    const int keep = std::min(kPrecision, expansion.exponent + decimals + 1);
    const DecimalDigits rounded = roundToDigits(expansion, keep);
    const bool negative = value < 0 && !rounded.isZero();
    if (rounded.isZero())
        return positionalText(false, DecimalDigits{"0", 0}, decimals, separator);
    if (rounded.exponent + 1 > kPrecision)
        return scientificText(negative, rounded, separator);
    return positionalText(negative, rounded, decimals, separator);
}

std::string GeneralNumberText(double value, char separator)
{
    constexpr int kPrecision = 15;
    if (value == 0)
        return "0";
    DecimalDigits number = expand(value, kPrecision);
    const bool negative = value < 0;
    if (number.exponent >= kPrecision || number.exponent < -5)
        return scientificText(negative, number, separator);
    const auto last = number.digits.find_last_not_of('0');
    const int fractionDigits =
        std::max(0, static_cast<int>(last) - number.exponent);
    return positionalText(negative, number, fractionDigits, separator);
}

std::string shortestNumberText(float value, char separator)
{
    std::array<char, 32> buffer{};
    const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    std::string text(buffer.data(), error == std::errc() ? end : buffer.data());
    for (char& c : text) {
        if (c == '.')
            c = separator;
        else if (c == 'e')
            c = 'E';
    }
    return text;
}

}  // namespace calc
