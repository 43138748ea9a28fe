#pragma once

#include "calc/InputNames.h"
#include "calc/InputTexts.h"

#include <cstdint>
#include <optional>
#include <string>

namespace calc {

inline constexpr int32_t kInputsAccepted = 0;
inline constexpr int32_t kInputEmpty = 1;
inline constexpr int32_t kWaterTooDeep = 2;
inline constexpr int32_t kWaterAboveGround = 3;
// A well that cannot exist: a height H <= 0 (CheckInputs) or an input beyond
// its physical limits (calc/PhysicalLimits.h); the message names the input.
inline constexpr int32_t kWellImpossible = 4;

inline constexpr const char* kEmptyInputMessage = "Некорректные исходные данные";
inline constexpr const char* kWaterTooDeepMessage = "Уровень воды слишком глубок ";
inline constexpr const char* kWaterAboveGroundMessage =
    "Уровень грунтовых вод выше поверхности земли (H0 < 0): затопленный колодец этой методикой "
    "не рассчитывается";

struct InputCheckResult {
    int32_t status = kInputsAccepted;
    std::string message;  // empty when the inputs are accepted
    // The input the refusal is about, where it is about one.
    std::optional<Input> input;
};

// Validates the inputs of a calculation or a drawing before any geometry or
// soil value is used: an empty text anywhere, a well height that is not
// positive (H <= 0), a water level at or below the bottom of the well
// (H0 >= H), or a water level above the ground surface (H0 < 0). A well
// without height cannot exist, and the water-level rules would otherwise call
// it dry and safe, so it is refused first (kWellImpossible, naming H). A
// flooded well lies in none of the water zones the method knows: it would
// come out with no buoyancy at all and a verdict of "met", the opposite of
// the truth, so it is refused. Emptiness wins over the rest. Otherwise only
// emptiness is tested; blanks, non-numbers and other odd values pass.
InputCheckResult CheckInputs(float wellHeight, float waterLevel, const InputTexts& texts);

// What is said of an input left empty: "Параметры грунта, ϕ — значение не
// задано". The window puts kEmptyInputMessage in front of it.
std::string emptyInputText(Input input);

}  // namespace calc
