#include "welltable/JsonNumbers.h"

#include "calc/NumberText.h"

#include <charconv>
#include <cmath>

namespace welltable {

namespace {

// Where printf's "%.9g" writes a float plainly: from the float nearest
// 0.0001 (whose shortest digits are 1e-04, though it lies a little below)
// up to below 1e9, which every float within writes in at most nine digits
// before the point.
constexpr float kLowestPlain = 0.0001f;
constexpr float kLowestWithExponent = 1e9f;

}  // namespace

char* writeJsonNumber(char* out, float value)
{
    if (!std::isfinite(value) || value == 0)
        return calc::writePreciseNumberText(out, value);
    // The shortest digits that read back as the float: plain, as "17.1",
    // or with an exponent, as "1.5e-07". A whole number plain is written to
    // its last digit (123456792, as printf has it), being the shortest of
    // its plain texts that is nearest to it.
    const float magnitude = std::fabs(value);
    const std::chars_format format = magnitude >= kLowestPlain && magnitude < kLowestWithExponent
                                         ? std::chars_format::fixed
                                         : std::chars_format::scientific;
    return std::to_chars(out, out + kJsonNumberCapacity, value, format).ptr;
}

}  // namespace welltable
