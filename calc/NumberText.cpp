#include "calc/NumberText.h"

#include "calc/Blanks.h"
#include "calc/CalcErrors.h"
#include "calc/CheckedArithmetic.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace calc {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// ---------------------------------------------------------------------------
// Fast paths. Each computes with doubles, one correctly rounded operation on
// exact operands, and is taken only where that provably gives the exact
// path's result; anywhere near a doubt (a tie, a power of ten) the exact path
// decides. tests/calc/NumberText_test.cpp compares both on many millions of
// floats.

// Where double arithmetic is evaluated in double (SSE2 on x86-64, ARM64) a
// product or quotient is rounded once; elsewhere every number takes the exact
// path.
#if defined(FLT_EVAL_METHOD) && FLT_EVAL_METHOD == 0
constexpr bool kFastPathsAllowed = true;
#else
constexpr bool kFastPathsAllowed = false;
#endif

// 10^-22 to 10^22 as doubles: exact from 10^0 up, correctly rounded below.
constexpr int kMaxPowerOfTen = 22;
constexpr double kPowersOfTen[2 * kMaxPowerOfTen + 1] = {
    1e-22, 1e-21, 1e-20, 1e-19, 1e-18, 1e-17, 1e-16, 1e-15, 1e-14, 1e-13, 1e-12, 1e-11,
    1e-10, 1e-9,  1e-8,  1e-7,  1e-6,  1e-5,  1e-4,  1e-3,  1e-2,  1e-1,  1e0,   1e1,
    1e2,   1e3,   1e4,   1e5,   1e6,   1e7,   1e8,   1e9,   1e10,  1e11,  1e12,  1e13,
    1e14,  1e15,  1e16,  1e17,  1e18,  1e19,  1e20,  1e21,  1e22};
double powerOfTen(int power) { return kPowersOfTen[power + kMaxPowerOfTen]; }

// 10^0 to 10^19.
constexpr uint64_t kWholePowersOfTen[] = {1ull,
                                          10ull,
                                          100ull,
                                          1000ull,
                                          10000ull,
                                          100000ull,
                                          1000000ull,
                                          10000000ull,
                                          100000000ull,
                                          1000000000ull,
                                          10000000000ull,
                                          100000000000ull,
                                          1000000000000ull,
                                          10000000000000ull,
                                          100000000000000ull,
                                          1000000000000000ull,
                                          10000000000000000ull,
                                          100000000000000000ull,
                                          1000000000000000000ull,
                                          10000000000000000000ull};

// value × 10^power with one rounding, |power| ≤ 22: a power of ten from 10^0
// up is exact, so the product or the quotient is correctly rounded.
double scaledByPowerOfTen(double value, int power)
{
    return power >= 0 ? value * powerOfTen(power) : value / powerOfTen(-power);
}

// Relative distance within which a value counts as "near" a boundary: far
// above the error of one rounding (1.1e-16) and of the 18-digit expansion
// (1e-17), far below the distance of any float from a boundary that it does
// not sit on in all but a handful of cases, which take the exact path.
constexpr double kNear = 1e-13;

// The decimal exponent of the leading digit of x (positive, finite): false
// when x lies outside 10^-21 to 10^21 or near a power of ten it is not
// exactly, where the exact path must decide.
bool leadingExponent(double x, int& exponent)
{
    if (!(x >= 1e-21 && x < 1e21))
        return false;
    // 2^binary ≤ x < 2^(binary+1) (x is normal here); floor(binary·log10 2),
    // as 78913/2^18 approximates log10 2 closely enough for |binary| < 1700,
    // is the exponent or one less.
    const int binary = static_cast<int>((std::bit_cast<uint64_t>(x) >> 52) & 0x7FF) - 1023;
    int e = (binary * 78913) >> 18;
    if (x >= powerOfTen(e + 1))
        ++e;
    const double low = powerOfTen(e), high = powerOfTen(e + 1);
    const bool exactLow = e >= 0 && x == low;
    if ((!exactLow && x < low * (1 + kNear)) || x > high * (1 - kNear))
        return false;
    exponent = e;
    return true;
}

// A positive number rounded to a few significant digits: `digits` holds
// `count` decimal digits, the leading one not zero, of which the first
// stands at 10^exponent. Zero is digits 0.
struct RoundedNumber {
    uint64_t digits = 0;
    int count = 1;
    int exponent = 0;
    bool isZero() const { return digits == 0; }
};

// "00" to "99", two characters each.
constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

// Writes the `count` digits of `number` (below 2^32) to out, two at a time.
char* writeDigits(char* out, uint64_t number, int count)
{
    auto digits = static_cast<uint32_t>(number);
    int place = count;
    while (place >= 2) {
        const uint32_t pair = digits % 100;
        digits /= 100;
        place -= 2;
        std::memcpy(out + place, kDigitPairs + 2 * pair, 2);
    }
    if (place == 1)
        out[0] = static_cast<char>('0' + digits);
    return out + count;
}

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

// parseNumber without the memory of recent texts.
double readNumber(std::string_view text, char separator)
{
    const std::string_view body = trimBlanks(text);
    size_t pos = 0;
    bool negative = false;
    if (pos < body.size() && (body[pos] == '+' || body[pos] == '-'))
        negative = body[pos++] == '-';

    // The significant digits, as a whole number while they fit in 19 digits.
    uint64_t mantissa = 0;
    int significant = 0;
    auto takeDigit = [&](char c) {
        if ((significant > 0 || c != '0') && ++significant <= 19)
            mantissa = mantissa * 10 + static_cast<uint64_t>(c - '0');
    };
    const size_t integerStart = pos;
    while (pos < body.size() && isDigit(body[pos]))
        takeDigit(body[pos++]);
    const std::string_view integerDigits = body.substr(integerStart, pos - integerStart);
    std::string_view fractionDigits;
    if (pos < body.size() && (body[pos] == separator || body[pos] == kDecimalPoint)) {
        const size_t fractionStart = ++pos;
        while (pos < body.size() && isDigit(body[pos]))
            takeDigit(body[pos++]);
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

    // Up to 19 significant digits below 2^53 and a power of ten a double
    // holds exactly: one multiplication or division of exact operands is
    // correctly rounded, as from_chars is (Clinger's fast path).
    const long long power = exponent - static_cast<long long>(fractionDigits.size());
    if (kFastPathsAllowed && significant <= 19 && mantissa <= (uint64_t{1} << 53) &&
        power >= -kMaxPowerOfTen && power <= kMaxPowerOfTen) {
        const double value =
            scaledByPowerOfTen(static_cast<double>(mantissa), static_cast<int>(power));
        return negative ? -value : value;
    }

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

// The texts of up to 8 bytes read last, with their values, per thread. The
// batch checker reads the same presets on every row (the sand, the standard
// wells, the window's initial H and H0): each is converted once, then found
// here. A text that does not convert is never kept, so it throws every time.
struct RecentNumber {
    uint64_t bytes = 0;
    uint32_t length = 0;  // 0: an empty slot
    char separator = 0;
    double value = 0;
};
constexpr int kRecentNumbersBits = 6;
thread_local std::array<RecentNumber, size_t{1} << kRecentNumbersBits> tRecentNumbers;

}  // namespace

double parseNumber(std::string_view text, char separator)
{
    if (text.empty() || text.size() > sizeof(uint64_t))
        return readNumber(text, separator);
    // The bytes of the text as one number: for 4 to 8 bytes the first four
    // and the last four (they overlap), for 1 to 3 the first, the middle and
    // the last; with the length, they tell every such text apart.
    const size_t length = text.size();
    const auto byteAt = [&text](size_t i) {
        return static_cast<uint64_t>(static_cast<unsigned char>(text[i]));
    };
    uint64_t bytes = 0;
    if (length >= 4) {
        uint32_t first = 0, last = 0;
        std::memcpy(&first, text.data(), 4);
        std::memcpy(&last, text.data() + length - 4, 4);
        bytes = first | (static_cast<uint64_t>(last) << 32);
    } else {
        bytes = byteAt(0) | (byteAt(length / 2) << 8) | (byteAt(length - 1) << 16);
    }
    const uint64_t key = bytes ^ (static_cast<uint64_t>(text.size()) << 56) ^
                         static_cast<uint64_t>(static_cast<unsigned char>(separator));
    RecentNumber& recent =
        tRecentNumbers[(key * 0x9E3779B97F4A7C15ull) >> (64 - kRecentNumbersBits)];
    if (recent.length == length && recent.bytes == bytes && recent.separator == separator)
        return recent.value;
    const double value = readNumber(text, separator);
    recent = RecentNumber{bytes, static_cast<uint32_t>(length), separator, value};
    return value;
}

float parseStoredNumber(std::string_view text, char separator)
{
    return storeAsFloat(parseNumber(text, separator));
}

std::string exactFixedNumberText(float value, int decimals, char separator)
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

namespace {

constexpr int kFixedPrecision = 5;

// The fixed-notation rounding of exactFixedNumberText done on doubles: the
// first `keep` digits of x, rounded half away from zero. False where the exact
// path must decide: x near a power of ten, the rounding near a tie, the
// values beyond 10^±21.
bool roundFixedFast(double x, int decimals, RoundedNumber& rounded)
{
    int e = 0;
    if (!leadingExponent(x, e))
        return false;
    const int keep = std::min(kFixedPrecision, e + decimals + 1);
    if (keep < 0) {
        rounded = RoundedNumber{};
        return true;
    }
    if (keep == 0) {
        // Nothing kept: one unit of the place above when the leading digit
        // is 5 or more, zero otherwise.
        const double half = 5 * powerOfTen(e);
        if (std::fabs(x - half) <= half * kNear)
            return false;
        rounded = x > half ? RoundedNumber{1, 1, e + 1} : RoundedNumber{};
        return true;
    }
    const int shift = keep - 1 - e;  // x·10^shift has `keep` whole digits
    if (shift < -kMaxPowerOfTen || shift > kMaxPowerOfTen)
        return false;
    const double scaled = scaledByPowerOfTen(x, shift);
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    // |scaled| < 10^5: one rounding errs by 1.1e-11 at most, the 18-digit
    // expansion by 1e-13; only a fraction near one half is in doubt.
    if (std::fabs(fraction - 0.5) < 1e-9)
        return false;
    const uint64_t digits = static_cast<uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    if (digits == kWholePowersOfTen[keep])  // 9…9 rounded up: a digit more
        rounded = RoundedNumber{digits, keep + 1, e + 1};
    else
        rounded = RoundedNumber{digits, keep, e};
    return true;
}

// The text of exactFixedNumberText for a rounded number.
char* writeFixed(char* out, bool negative, const RoundedNumber& number, int decimals,
                 char separator)
{
    if (number.isZero()) {
        *out++ = '0';
        if (decimals > 0) {
            *out++ = separator;
            std::memset(out, '0', static_cast<size_t>(decimals));
            out += decimals;
        }
        return out;
    }
    char digits[24];
    writeDigits(digits, number.digits, number.count);
    if (negative)
        *out++ = '-';
    if (number.exponent + 1 > kFixedPrecision) {
        // d,dddE+x with the trailing zeros of the digits dropped.
        int count = number.count;
        while (count > 1 && digits[count - 1] == '0')
            --count;
        *out++ = digits[0];
        if (count > 1) {
            *out++ = separator;
            std::memcpy(out, digits + 1, static_cast<size_t>(count - 1));
            out += count - 1;
        }
        *out++ = 'E';
        *out++ = number.exponent < 0 ? '-' : '+';
        const auto end = std::to_chars(out, out + 8, std::abs(number.exponent)).ptr;
        return end;
    }
    // The common case in whole numbers: value·10^decimals = whole·10^decimals
    // + fraction, with fewer than ten decimals.
    const int shift = number.exponent - number.count + 1 + decimals;  // ≥ 0: see roundFixedFast
    if (decimals >= 0 && decimals <= 9 && shift >= 0 && shift <= 14) {
        const uint64_t scaled = number.digits * kWholePowersOfTen[shift];
        const uint64_t whole = scaled / kWholePowersOfTen[decimals];
        const uint64_t fraction = scaled % kWholePowersOfTen[decimals];
        int wholeDigits = 1;
        while (wholeDigits < kFixedPrecision && whole >= kWholePowersOfTen[wholeDigits])
            ++wholeDigits;
        out = writeDigits(out, whole, wholeDigits);
        if (decimals > 0) {
            *out++ = separator;
            out = writeDigits(out, fraction, decimals);
        }
        return out;
    }
    auto digitAt = [&](int place) {  // place 0 is the leading digit
        return place >= 0 && place < number.count ? digits[place] : '0';
    };
    if (number.exponent < 0) {
        *out++ = '0';
    } else {
        for (int place = 0; place <= number.exponent; ++place)
            *out++ = digitAt(place);
    }
    if (decimals > 0) {
        *out++ = separator;
        for (int k = 1; k <= decimals; ++k)
            *out++ = digitAt(number.exponent + k);
    }
    return out;
}

}  // namespace

char* writeFixedNumberText(char* out, float value, int decimals, char separator)
{
    const double x = std::fabs(static_cast<double>(value));
    RoundedNumber rounded;
    if (kFastPathsAllowed && x == 0)
        return writeFixed(out, false, RoundedNumber{}, decimals, separator);
    if (kFastPathsAllowed && roundFixedFast(x, decimals, rounded))
        return writeFixed(out, value < 0 && !rounded.isZero(), rounded, decimals, separator);
    const std::string text = exactFixedNumberText(value, decimals, separator);
    std::memcpy(out, text.data(), text.size());
    return out + text.size();
}

std::string fixedNumberText(float value, int decimals, char separator)
{
    std::string text(fixedNumberTextCapacity(decimals), '\0');
    text.resize(static_cast<size_t>(writeFixedNumberText(text.data(), value, decimals, separator) -
                                    text.data()));
    return text;
}

void appendFixedNumberText(std::string& text, float value, int decimals, char separator)
{
    const size_t size = text.size();
    text.resize(size + fixedNumberTextCapacity(decimals));
    text.resize(static_cast<size_t>(
        writeFixedNumberText(text.data() + size, value, decimals, separator) - text.data()));
}

namespace {

char* writeExactPreciseText(char* out, float value)
{
    return std::to_chars(out, out + kPreciseNumberTextCapacity, static_cast<double>(value),
                         std::chars_format::general, 9)
        .ptr;
}

}  // namespace

char* writePreciseNumberText(char* out, float value)
{
    constexpr int kDigits = 9;
    const double x = std::fabs(static_cast<double>(value));
    if (kFastPathsAllowed && x == 0) {
        if (std::signbit(value))
            *out++ = '-';
        *out++ = '0';
        return out;
    }
    int e = 0;
    if (!kFastPathsAllowed || !(x > 0) || !leadingExponent(x, e))
        return writeExactPreciseText(out, value);  // also zero, infinities and NaN
    const int shift = kDigits - 1 - e;
    if (shift < -kMaxPowerOfTen || shift > kMaxPowerOfTen)
        return writeExactPreciseText(out, value);
    const double scaled = scaledByPowerOfTen(x, shift);
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    // |scaled| < 10^9: one rounding errs by 6e-8 at most. A tie goes to the
    // even digit in printf, so any fraction near one half is left to it.
    if (std::fabs(fraction - 0.5) < 1e-6)
        return writeExactPreciseText(out, value);
    uint64_t number = static_cast<uint64_t>(whole) + (fraction > 0.5 ? 1 : 0);
    if (number == kWholePowersOfTen[kDigits]) {
        number = kWholePowersOfTen[kDigits - 1];
        ++e;
    }
    char digits[kDigits];
    writeDigits(digits, number, kDigits);
    int count = kDigits;  // printf's %g drops the trailing zeros
    while (count > 1 && digits[count - 1] == '0')
        --count;

    if (value < 0)
        *out++ = '-';
    if (e < -4 || e >= kDigits) {
        // d.ddde±XX
        *out++ = digits[0];
        if (count > 1) {
            *out++ = '.';
            std::memcpy(out, digits + 1, static_cast<size_t>(count - 1));
            out += count - 1;
        }
        *out++ = 'e';
        *out++ = e < 0 ? '-' : '+';
        const int magnitude = std::abs(e);
        if (magnitude < 10)
            *out++ = '0';
        return std::to_chars(out, out + 4, magnitude).ptr;
    }
    if (e < 0) {
        *out++ = '0';
        *out++ = '.';
        std::memset(out, '0', static_cast<size_t>(-e - 1));
        out += -e - 1;
        std::memcpy(out, digits, static_cast<size_t>(count));
        return out + count;
    }
    const int wholeDigits = e + 1;
    for (int i = 0; i < wholeDigits; ++i)
        *out++ = i < count ? digits[i] : '0';
    if (count > wholeDigits) {
        *out++ = '.';
        std::memcpy(out, digits + wholeDigits, static_cast<size_t>(count - wholeDigits));
        out += count - wholeDigits;
    }
    return out;
}

std::string exactPreciseNumberText(float value)
{
    char buffer[kPreciseNumberTextCapacity];
    return std::string(buffer, writeExactPreciseText(buffer, value));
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
