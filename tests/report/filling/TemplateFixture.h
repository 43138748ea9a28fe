#pragma once

#include "Calculation.h"
#include "ComputeFlotation.h"
#include "NumberText.h"
#include "ReportInputs.h"

#include "RtfReader.h"

#include <QFile>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace reporttest {

// The report template as the program ships it, read as the program reads it.
inline void loadTemplate(QTextDocument& document)
{
    QFile file(QStringLiteral(FLOTATION_TEMPLATE_PATH));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << FLOTATION_TEMPLATE_PATH;
    rtf::readDocument(file.readAll(), document);
}

// A report source from the window's start-up texts, with the water level,
// the well and the extra mass given.
inline ReportInputs sourceFor(const char* waterLevel, bool extraMassOn = false,
                              const char* extraMass = "0")
{
    calc::InputTexts texts;
    texts.soil = {"18", "40", "22", "25", "20", "12"};
    texts.well = {"33,9", "9,5", "1", "0,5", "0,5", "0,08", "0,3", "0,63", "0,5"};
    texts.wellHeight = "2";
    texts.waterLevel = waterLevel;
    texts.extraMassOn = extraMassOn;
    texts.extraMass = extraMass;
    ReportInputs source;
    if (calc::parseNumber(waterLevel) < 0) {
        // A water level above the ground is refused before any report can be
        // opened; its record is computed here only to see what the filling
        // does with a case in which no water zone applies.
        source.flotationCase.waterLevel = calc::parseStoredNumber(waterLevel);
        source.flotationCase.wellHeight = calc::parseStoredNumber(texts.wellHeight);
        calc::ReadInputs(source.flotationCase, texts);
        source.flotationCase.waterUnitWeight = 10;
        calc::ComputeFlotation(source.flotationCase);
    } else {
        const calc::InputCheckResult check = calc::RunCalculation(source.flotationCase, texts);
        EXPECT_EQ(check.status, calc::kInputsAccepted);
    }
    source.soilTypeText = QStringLiteral("песок");
    source.diameterText = QStringLiteral("630");
    source.extraMassOn = extraMassOn;
    return source;
}

}  // namespace reporttest
