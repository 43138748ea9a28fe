#include "design/StabilityChart.h"

#include <algorithm>
#include <cmath>

namespace design {

namespace {

ChartPoint pointAt(const WellInputs& well, float level)
{
    const Evaluation e = evaluateAtLevel(well, level);
    ChartPoint point;
    point.waterLevel = level;
    point.errored = !e.computed();
    if (!point.errored) {
        point.stabilityFactor = e.stabilityFactor;
        point.outweighed = e.denominator <= 0;
        point.met = e.met();
        point.waterZone = e.waterZone;
    }
    return point;
}

}  // namespace

StabilityChart chartStability(const WellInputs& well, int samples, std::span<const float> alsoAt)
{
    const calc::FlotationCase& c = well.inputs;
    StabilityChart chart;
    chart.wellHeight = c.wellHeight;
    chart.telescopeBottom = c.heightTelescope;
    chart.coneBottom = static_cast<float>(static_cast<double>(c.heightTelescope) + c.heightCone);

    const float bottom = deepestLevel(well);
    std::vector<float> levels;
    samples = std::max(samples, 1);
    levels.reserve(static_cast<size_t>(samples) + 6 + alsoAt.size());
    for (int i = 0; i < samples; ++i)
        levels.push_back(static_cast<float>(static_cast<double>(c.wellHeight) * i / samples));
    levels.push_back(bottom);
    for (float border : {chart.telescopeBottom, chart.coneBottom}) {
        levels.push_back(border);
        levels.push_back(std::nextafter(border, c.wellHeight));
    }
    levels.push_back(c.waterLevel);
    levels.insert(levels.end(), alsoAt.begin(), alsoAt.end());
    std::erase_if(levels, [bottom](float level) { return !(level >= 0 && level <= bottom); });
    std::sort(levels.begin(), levels.end());
    levels.erase(std::unique(levels.begin(), levels.end()), levels.end());

    if (!limitsAccepted(well))
        return chart;
    chart.points.reserve(levels.size());
    for (float level : levels)
        chart.points.push_back(pointAt(well, level));
    chart.current = pointAt(well, c.waterLevel);
    return chart;
}

}  // namespace design
