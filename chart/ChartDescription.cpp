#include "chart/ChartDescription.h"

#include "calc/NumberText.h"
#include "calc/ReportValueTexts.h"
#include "design/DesignTexts.h"

#include <cmath>
#include <cstdint>

namespace chart {

namespace {

// A level in whole millimetres, as the design answers print levels.
std::string levelText(float level)
{
    return design::decimalText(static_cast<int64_t>(std::llround(static_cast<double>(level) * 1000)), 3);
}

std::string factorText(float factor)
{
    return calc::fixedNumberText(factor,
                                 calc::reportDecimals(&calc::FlotationCase::stabilityFactor));
}

std::string outweighedRuns(const design::StabilityChart& chart)
{
    std::string runs;
    const auto& points = chart.points;
    for (size_t i = 0; i < points.size(); ++i) {
        if (points[i].errored || !points[i].outweighed)
            continue;
        size_t last = i;
        while (last + 1 < points.size() && !points[last + 1].errored && points[last + 1].outweighed)
            ++last;
        runs += (runs.empty() ? "" : ", ") + std::string("от ") +
                levelText(i == 0 ? 0.0f : points[i].waterLevel) + " до " +
                (last + 1 == points.size() ? calc::shortestNumberText(chart.wellHeight)
                                           : levelText(points[last].waterLevel));
        i = last;
    }
    return runs;
}

}  // namespace

std::string describeStabilityChart(const design::StabilityChart& chart,
                                   const design::CriticalLevel& level)
{
    std::string text = "График nвс от глубины уровня грунтовых вод";
    if (chart.points.empty())
        return text + ": " + std::string(design::kNoAnswerText);
    text += " H0 от 0 до " + calc::shortestNumberText(chart.wellHeight) + " м";
    if (!chart.current.errored)
        text += ": при H0 = " + calc::shortestNumberText(chart.current.waterLevel) +
                " м nвс = " + factorText(chart.current.stabilityFactor);
    if (const std::string runs = outweighedRuns(chart); !runs.empty())
        text += "; нет всплывающей силы сверх веса при H0 " + runs + " м";
    switch (level.status) {
    case design::CriticalLevel::Status::Found:
        text += "; условие выполняется при H0 ≥ " + design::criticalLevelText(level) + " м";
        break;
    case design::CriticalLevel::Status::AnyLevel:
        text += "; условие выполняется " + std::string(design::kAnyLevelText);
        break;
    case design::CriticalLevel::Status::NoLevel:
        text += "; условие " + std::string(design::kNoLevelText);
        break;
    case design::CriticalLevel::Status::TooTall:
    case design::CriticalLevel::Status::NoAnswer:
        break;
    }
    return text;
}

}  // namespace chart
