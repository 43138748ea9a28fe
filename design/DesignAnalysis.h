#pragma once

#include "calc/InputTexts.h"
#include "design/CriticalLevel.h"
#include "design/RequiredMass.h"
#include "design/Sensitivity.h"
#include "design/StabilityChart.h"
#include "design/WellEvaluation.h"

#include <string>
#include <vector>

namespace design {

struct DesignOptions {
    double ballastDensity = kConcreteDensity;  // ρ_б of the concrete ballast, kg/m³
    bool chart = true;                         // the chart's points (a table needs none)
    int chartSamples = kChartSamples;
};

// Everything the design answers say of one well. When the inputs are
// refused, `refusal` says why, every answer's status is NoAnswer and the
// chart and the table are empty.
struct DesignAnalysis {
    bool accepted = false;
    std::string refusal;
    Evaluation entered;  // the check as entered
    RequiredMass mass;
    CriticalLevel level;
    StabilityChart chart;
    std::vector<SensitivityRow> sensitivity;
};

// The texts converted once, then each answer found by running the
// calculation on them, in time and memory bounded for any well. Throws
// std::invalid_argument for a ballast density ballastDensityAccepted
// refuses, and nothing else.
DesignAnalysis analyseDesign(const calc::InputTexts& texts, const DesignOptions& options = {});

}  // namespace design
