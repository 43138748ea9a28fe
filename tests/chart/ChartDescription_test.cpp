// The chart in words, as a screen reader gets it.

#include "chart/ChartDescription.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace chart;
using design::ChartPoint;
using design::CriticalLevel;
using design::StabilityChart;

namespace {

// H = 2 m, points at 0, 0,5, 1, 1,5 and 1,99 m; from 1,5 m down no buoyant
// force beyond the weight; entered H0 = 1,2 m with n_вс = 2,345.
StabilityChart sampleChart()
{
    StabilityChart chart;
    chart.wellHeight = 2;
    for (const float level : {0.0f, 0.5f, 1.0f, 1.5f, 1.99f}) {
        ChartPoint p;
        p.waterLevel = level;
        p.outweighed = level >= 1.5f;
        p.stabilityFactor = p.outweighed ? -10 : 1 + level;
        chart.points.push_back(p);
    }
    chart.current.waterLevel = 1.2f;
    chart.current.stabilityFactor = 2.345f;
    return chart;
}

TEST(ChartDescription, NamesTheEnteredLevelTheBandAndTheCriticalLevel)
{
    const std::string start = "График nвс от глубины уровня грунтовых вод H0 от 0 до 2 м: при "
                              "H0 = 1,2 м nвс = 2,35; нет всплывающей силы сверх веса при H0 от "
                              "1,500 до 2 м";
    struct Case {
        CriticalLevel::Status status;
        std::string end;
    };
    const std::vector<Case> cases{
        {CriticalLevel::Status::Found, "; условие выполняется при H0 ≥ 0,813 м"},
        {CriticalLevel::Status::AnyLevel, "; условие выполняется при любом уровне грунтовых вод"},
        {CriticalLevel::Status::NoLevel,
         "; условие не выполняется ни при каком уровне грунтовых вод"},
        {CriticalLevel::Status::TooTall, ""},
        {CriticalLevel::Status::NoAnswer, ""},
    };
    for (const Case& c : cases) {
        CriticalLevel level;
        level.status = c.status;
        level.millimetres = 813;
        EXPECT_EQ(describeStabilityChart(sampleChart(), level), start + c.end);
    }
}

TEST(ChartDescription, SaysWhatIsMissing)
{
    StabilityChart erroredEntry = sampleChart();
    erroredEntry.current.errored = true;
    for (ChartPoint& p : erroredEntry.points)
        p.outweighed = false;
    EXPECT_EQ(describeStabilityChart(erroredEntry),
              "График nвс от глубины уровня грунтовых вод H0 от 0 до 2 м");
    EXPECT_EQ(describeStabilityChart(StabilityChart{}),
              "График nвс от глубины уровня грунтовых вод: нет ответа: исходные данные не приняты");
}

}  // namespace
