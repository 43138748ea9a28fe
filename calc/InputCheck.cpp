#include "calc/InputCheck.h"

#include "calc/NumberText.h"

#include <optional>

namespace calc {

namespace {

// The first empty input in the window's order: the soil table, the well
// table, H, H0, then the additional mass while it is switched on.
std::optional<Input> firstEmpty(const InputTexts& texts)
{
    for (size_t row = 0; row < texts.soil.size(); ++row)
        if (texts.soil[row].empty())
            return soilInput(static_cast<int>(row));
    for (size_t row = 0; row < texts.well.size(); ++row)
        if (texts.well[row].empty())
            return wellInput(static_cast<int>(row));
    if (texts.wellHeight.empty())
        return Input::WellHeight;
    if (texts.waterLevel.empty())
        return Input::WaterLevel;
    if (texts.extraMassOn && texts.extraMass.empty())
        return Input::ExtraMass;
    return std::nullopt;
}

}  // namespace

InputCheckResult CheckInputs(float wellHeight, float waterLevel, const InputTexts& texts)
{
    if (const std::optional<Input> empty = firstEmpty(texts))
        return {kInputEmpty, kEmptyInputMessage, empty};
    if (wellHeight <= 0) {
        return {kWellImpossible,
                std::string(inputName(Input::WellHeight)) +
                    ": значение должно быть больше нуля (" + shortestNumberText(wellHeight) + ")",
                Input::WellHeight};
    }
    if (waterLevel < 0)
        return {kWaterAboveGround, kWaterAboveGroundMessage, Input::WaterLevel};
    if (waterLevel >= wellHeight)
        return {kWaterTooDeep, kWaterTooDeepMessage, Input::WaterLevel};
    return {};
}

std::string emptyInputText(Input input)
{
    return std::string(inputName(input)) + " — значение не задано";
}

}  // namespace calc
