#pragma once

#include "design/CriticalLevel.h"
#include "design/StabilityChart.h"

#include <string>

namespace chart {

// What the chart shows, in words, for those who cannot see it: the range of
// H0, the entered level and its n_вс, the levels where there is no buoyant
// force beyond the weight and, when `level` has an answer, from which depth
// the check holds, e.g. "График nвс от глубины уровня грунтовых вод H0 от 0
// до 2 м: при H0 = 1,5 м nвс = 35,74; условие выполняется при H0 ≥ 0,005 м".
std::string describeStabilityChart(const design::StabilityChart& chart,
                                   const design::CriticalLevel& level = {});

}  // namespace chart
