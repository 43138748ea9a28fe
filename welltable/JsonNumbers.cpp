#include "welltable/JsonNumbers.h"

#include "calc/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>

namespace welltable {

namespace {

// The notation printf's "%.9g" chooses: an exponent below 1e-4 and from 1e9.
constexpr int kLowestPlainExponent = -4;
constexpr int kPlainDigits = 9;

}  // namespace

char* writeJsonNumber(char* out, float value)
{
    if (!std::isfinite(value) || value == 0)
        return calc::writePreciseNumberText(out, value);
    // The shortest digits, as "-1.71e+01": the sign, the first digit, the
    // point and the others, and the exponent of ten, which for a float
    // always has its sign and two digits.
    char scientific[kJsonNumberCapacity];
    const char* const end = std::to_chars(scientific, scientific + sizeof scientific, value,
                                          std::chars_format::scientific)
                                .ptr;
    const char* const exponentMark = end - 4;
    const int magnitude = (exponentMark[2] - '0') * 10 + (exponentMark[3] - '0');
    const int exponent = exponentMark[1] == '-' ? -magnitude : magnitude;
    if (exponent < kLowestPlainExponent || exponent >= kPlainDigits) {
        std::memcpy(out, scientific, static_cast<size_t>(end - scientific));
        return out + (end - scientific);
    }
    const char* digit = scientific;
    if (*digit == '-')
        *out++ = *digit++;
    char digits[kPlainDigits + 1];
    int count = 0;
    for (; digit < exponentMark; ++digit) {
        if (*digit != '.')
            digits[count++] = *digit;
    }
    if (exponent < 0) {
        *out++ = '0';
        *out++ = '.';
        for (int zero = -1; zero > exponent; --zero)
            *out++ = '0';
        std::memcpy(out, digits, static_cast<size_t>(count));
        return out + count;
    }
    // The whole part, padded with zeros where the digits end before the point.
    for (int i = 0; i <= exponent; ++i)
        *out++ = i < count ? digits[i] : '0';
    if (count > exponent + 1) {
        *out++ = '.';
        std::memcpy(out, digits + exponent + 1, static_cast<size_t>(count - exponent - 1));
        out += count - exponent - 1;
    }
    return out;
}

}  // namespace welltable
