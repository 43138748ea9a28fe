#include "design/CriticalLevel.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace design {

namespace {

constexpr double kScanStep = 0.001;  // m

// The zone borders as the calculation tests them, and the floats either side.
void addZoneBorders(const WellInputs& well, std::vector<float>& levels)
{
    const calc::FlotationCase& c = well.inputs;
    const float borders[]{c.heightTelescope,
                          static_cast<float>(static_cast<double>(c.heightTelescope) + c.heightCone)};
    for (float border : borders) {
        levels.push_back(border);
        levels.push_back(std::nextafter(border, 0.0f));
        levels.push_back(std::nextafter(border, c.wellHeight));
    }
}

// The levels of the scan, deepest first: the deepest accepted level, every
// millimetre up from the bottom, the surface, and the zone borders.
std::vector<float> scanLevels(const WellInputs& well)
{
    const float bottom = deepestLevel(well);
    const double height = well.inputs.wellHeight;
    std::vector<float> levels;
    levels.reserve(static_cast<size_t>(height / kScanStep) + 8);
    levels.push_back(bottom);
    for (long step = 1;; ++step) {
        const double level = height - static_cast<double>(step) * kScanStep;
        if (level <= 0)
            break;
        levels.push_back(static_cast<float>(level));
    }
    levels.push_back(0.0f);
    addZoneBorders(well, levels);
    std::erase_if(levels, [bottom](float level) { return !(level >= 0 && level <= bottom); });
    std::sort(levels.begin(), levels.end(), std::greater<>());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());
    return levels;
}

// Between a failing level and a deeper holding one, the adjacent floats where
// the verdict changes: the holding one. Non-negative floats are ordered as
// their bit patterns, so the bisection runs on those.
float holdingEdge(const std::function<bool(float)>& holds, float failing, float holding)
{
    uint32_t low = std::bit_cast<uint32_t>(failing);
    uint32_t high = std::bit_cast<uint32_t>(holding);
    while (high - low > 1) {
        const uint32_t middle = low + (high - low) / 2;
        (holds(std::bit_cast<float>(middle)) ? high : low) = middle;
    }
    return std::bit_cast<float>(high);
}

// The smallest whole number of millimetres whose level is not above `level`.
int64_t millimetresAtOrBelow(float level)
{
    auto k = static_cast<int64_t>(std::floor(static_cast<double>(level) * 1000)) - 1;
    k = std::max<int64_t>(k, 0);
    while (levelOfMillimetres(k) < level)
        ++k;
    return k;
}

}  // namespace

float levelOfMillimetres(int64_t millimetres)
{
    return static_cast<float>(static_cast<double>(millimetres) / 1000.0);
}

CriticalLevel findCriticalLevel(const WellInputs& well)
{
    CriticalLevel result;
    if (!limitsAccepted(well))
        return result;
    const std::function<bool(float)> holds = [&well](float level) {
        return evaluateAtLevel(well, level).met;
    };

    const std::vector<float> levels = scanLevels(well);
    if (levels.empty() || !holds(levels.front())) {
        result.status = CriticalLevel::Status::NoLevel;
        return result;
    }
    const auto failing = std::find_if(levels.begin() + 1, levels.end(),
                                      [&holds](float level) { return !holds(level); });
    if (failing == levels.end()) {
        result.status = CriticalLevel::Status::AnyLevel;
        return result;
    }
    result.crossing = holdingEdge(holds, *failing, *(failing - 1));
    result.millimetres = millimetresAtOrBelow(result.crossing);
    result.status = levelOfMillimetres(result.millimetres) <= levels.front()
                        ? CriticalLevel::Status::Found
                        : CriticalLevel::Status::NoLevel;
    return result;
}

}  // namespace design
