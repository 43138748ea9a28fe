#pragma once

#include "FlotationCase.h"

#include <QString>

// What a report is built from: the record of the last completed calculation
// and the three choices of the main window as they stand when the report is
// built (they still show the state of that calculation, since every change of
// them clears the result and closes the way to the report).
struct ReportSource {
    calc::FlotationCase record;
    QString soilTypeText;      // the text of the soil type box, "песок" or "произвольный"
    QString diameterText;      // the text of the diameter box, "630", "800", "1000", ...
    bool extraMassOn = false;  // the additional mass switch
};
