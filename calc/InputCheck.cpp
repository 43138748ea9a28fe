#include "calc/InputCheck.h"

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
    InputCheckResult result;
    if (waterLevel >= wellHeight)
        result.status = kWaterTooDeep;
    if (waterLevel < 0)
        result.status = kWaterAboveGround;
    if (result.status != kInputsAccepted)
        result.input = Input::WaterLevel;
    if (const std::optional<Input> empty = firstEmpty(texts)) {
        result.status = kInputEmpty;
        result.input = empty;
    }

    if (result.status == kInputEmpty)
        result.message = kEmptyInputMessage;
    else if (result.status == kWaterTooDeep)
        result.message = kWaterTooDeepMessage;
    else if (result.status == kWaterAboveGround)
        result.message = kWaterAboveGroundMessage;
    return result;
}

}  // namespace calc
