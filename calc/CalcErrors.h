#pragma once

#include "calc/InputNames.h"

#include <stdexcept>
#include <string>
#include <string_view>

namespace calc {

// The floating-point faults the calculation reports instead of producing an
// infinity or a NaN. They end the command that raised them.
enum class FloatFault {
    DivisionByZero,    // x / 0 with x != 0
    InvalidOperation,  // 0 / 0 and other results that are not a number
    Overflow,          // a finite result too large for a float
};

// The Russian text shown to the user for a fault.
std::string describe(FloatFault fault);

class FloatingPointError : public std::runtime_error {
public:
    explicit FloatingPointError(FloatFault fault);
    FloatFault fault() const noexcept { return fault_; }

private:
    FloatFault fault_;
};

// A text that is not a number. The message names the text, so the user can
// find the cell or edit that holds it.
class ConversionError : public std::runtime_error {
public:
    explicit ConversionError(std::string_view text);
    const std::string& text() const noexcept { return text_; }

protected:
    // A text that reads as a number but cannot be taken, with its own message.
    ConversionError(std::string_view text, const std::string& message);

private:
    std::string text_;
};

// A conversion error of one input of the window, so that the user can be told
// where the text stands and taken there. The message is the conversion's own;
// inputName(input()) says where.
class InputConversionError : public ConversionError {
public:
    InputConversionError(Input input, const ConversionError& error)
        : ConversionError(error), input_(input)
    {
    }
    Input input() const noexcept { return input_; }

private:
    Input input_;
};

}  // namespace calc
