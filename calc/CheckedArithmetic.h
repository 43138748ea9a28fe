#pragma once

#include "calc/CalcErrors.h"

#include <cmath>

namespace calc {

// Each step of the calculation is evaluated in double from stored floats and
// then stored as a float. These two helpers make the faults of that scheme
// explicit instead of letting an infinity or a NaN through.

// Division that reports x/0 as a division by zero and 0/0 as an invalid
// operation.
inline double divide(double dividend, double divisor)
{
    if (divisor == 0.0) {
        throw FloatingPointError(dividend == 0.0 || std::isnan(dividend)
                                     ? FloatFault::InvalidOperation
                                     : FloatFault::DivisionByZero);
    }
    return dividend / divisor;
}

// Rounds a step's result to the float it is stored as. A NaN is an invalid
// operation; a value beyond the float range (or a double that overflowed on
// the way) is an overflow.
inline float storeAsFloat(double value)
{
    if (std::isnan(value))
        throw FloatingPointError(FloatFault::InvalidOperation);
    const float stored = static_cast<float>(value);
    if (std::isinf(stored))
        throw FloatingPointError(FloatFault::Overflow);
    return stored;
}

}  // namespace calc
