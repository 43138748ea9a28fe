#pragma once

#include "calc/Calculation.h"
#include "calc/ComputeFlotation.h"
#include "calc/NumberText.h"
#include "report/filling/ReportInputs.h"
#include "tests/support/CalcFixtures.h"

// The report inputs of the window's start-up texts (sand, the 630 mm well,
// H 2 m) with the water level and the extra mass given, computed as the
// calculate command computes them.
namespace reporttest {

inline ReportInputs reportInputsFor(const char* waterLevel, bool extraMassOn = false,
                                    const char* extraMass = "0")
{
    calc::InputTexts texts = calc::testing::withWaterLevel(calc::testing::defaultTexts(), waterLevel);
    texts.extraMassOn = extraMassOn;
    texts.extraMass = extraMass;
    ReportInputs inputs;
    if (calc::parseNumber(waterLevel) < 0) {
        // A water level above the ground is refused before any report can be
        // opened; its record is computed here only to see what the filling
        // does with a case in which no water zone applies.
        inputs.flotationCase.waterLevel = calc::parseStoredNumber(waterLevel);
        inputs.flotationCase.wellHeight = calc::parseStoredNumber(texts.wellHeight);
        calc::ReadInputs(inputs.flotationCase, texts);
        inputs.flotationCase.waterUnitWeight = 10;
        calc::ComputeFlotation(inputs.flotationCase);
    } else {
        calc::runCalculation(inputs.flotationCase, texts);
    }
    inputs.inputTexts = texts;
    inputs.soilTypeText = QStringLiteral("песок");
    inputs.diameterText = QStringLiteral("630");
    inputs.extraMassOn = extraMassOn;
    return inputs;
}

}  // namespace reporttest
