#pragma once

#include "InputTexts.h"

#include <cstdint>
#include <string>

namespace calc {

inline constexpr int32_t kInputsAccepted = 0;
inline constexpr int32_t kInputEmpty = 1;
inline constexpr int32_t kWaterTooDeep = 2;

inline constexpr const char* kEmptyInputMessage = "Некорректные исходные данные";
inline constexpr const char* kWaterTooDeepMessage = "Уровень воды слишком глубок ";

struct InputCheckResult {
    int32_t status = kInputsAccepted;
    std::string message;  // empty when the inputs are accepted
};

// Validates the inputs of a calculation or a drawing before any geometry or
// soil value is used: an empty text anywhere, or a water level at or below the
// bottom of the well (H0 >= H). Emptiness wins over the water level. Only
// emptiness is tested; blanks, non-numbers and odd values pass.
InputCheckResult CheckInputs(float wellHeight, float waterLevel, const InputTexts& texts);

}  // namespace calc
