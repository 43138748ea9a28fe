#include "calc/InputCheck.h"

#include <algorithm>

namespace calc {

namespace {
template <typename Rows>
bool anyEmpty(const Rows& rows)
{
    return std::any_of(rows.begin(), rows.end(), [](const std::string& t) { return t.empty(); });
}
}  // namespace

InputCheckResult CheckInputs(float wellHeight, float waterLevel, const InputTexts& texts)
{
    InputCheckResult result;
    if (waterLevel >= wellHeight)
        result.status = kWaterTooDeep;
    if (waterLevel < 0)
        result.status = kWaterAboveGround;
    if (anyEmpty(texts.soil) || anyEmpty(texts.well) || texts.waterLevel.empty() ||
        texts.wellHeight.empty() || (texts.extraMassOn && texts.extraMass.empty()))
        result.status = kInputEmpty;

    if (result.status == kInputEmpty)
        result.message = kEmptyInputMessage;
    else if (result.status == kWaterTooDeep)
        result.message = kWaterTooDeepMessage;
    else if (result.status == kWaterAboveGround)
        result.message = kWaterAboveGroundMessage;
    return result;
}

}  // namespace calc
