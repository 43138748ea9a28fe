#pragma once

#include "report/rtf/RtfReader.h"
#include "tests/support/ReportTestInputs.h"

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

// The report inputs of the window's start-up case with the water level and
// the extra mass given.
inline ReportInputs sourceFor(const char* waterLevel, bool extraMassOn = false,
                              const char* extraMass = "0")
{
    ReportInputs source = reportInputsFor(waterLevel, extraMassOn, extraMass);
    if (calc::parseNumber(waterLevel) >= 0) {
        EXPECT_EQ(source.flotationCase.inputStatus, calc::kInputsAccepted);
    }
    return source;
}

}  // namespace reporttest
