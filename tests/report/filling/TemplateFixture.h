#pragma once

#include "Calculation.h"
#include "ReportSource.h"

#include <QFile>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace reporttest {

// The report template as the program ships it.
inline void loadTemplate(QTextDocument& document)
{
    QFile file(QStringLiteral(FLOTATION_TEMPLATE_PATH));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << FLOTATION_TEMPLATE_PATH;
    document.setHtml(QString::fromUtf8(file.readAll()));
}

// A report source from the window's start-up texts, with the water level,
// the well and the extra mass given.
inline ReportSource sourceFor(const char* waterLevel, bool extraMassOn = false,
                              const char* extraMass = "0")
{
    calc::InputTexts texts;
    texts.soil = {"18", "40", "22", "25", "20", "12"};
    texts.well = {"33,9", "9,5", "1", "0,5", "0,5", "0,08", "0,3", "0,63", "0,5"};
    texts.wellHeight = "2";
    texts.waterLevel = waterLevel;
    texts.extraMassOn = extraMassOn;
    texts.extraMass = extraMass;
    ReportSource source;
    const calc::InputCheckResult check = calc::RunCalculation(source.record, texts);
    EXPECT_EQ(check.status, calc::kInputsAccepted);
    source.soilTypeText = QStringLiteral("песок");
    source.diameterText = QStringLiteral("630");
    source.extraMassOn = extraMassOn;
    return source;
}

}  // namespace reporttest
