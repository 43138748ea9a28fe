#pragma once

#include "calc/FlotationCase.h"
#include "calc/InputTexts.h"

#include <QString>

// What a report is built from, read from the main window when the report
// window is opened: the record of the last completed calculation and the
// three choices the record does not hold, as the main window shows them
// (they still show the state of that calculation, since every change of
// them clears the result and closes the way to the report).
struct ReportInputs {
    calc::FlotationCase flotationCase;
    // The texts the record was computed from: the report prints each input
    // with at least the decimals it was typed with. Empty texts print every
    // value with the report's own decimals.
    calc::InputTexts inputTexts;
    QString soilTypeText;      // the soil type box: "песок", "произвольный" or typed
    QString diameterText;      // the diameter box: "630", "800", "1000", ...
    bool extraMassOn = false;  // the additional-mass check box is ticked
    // What the report is about, named under its title when given: the well's
    // name in its list and the project's object from the project card.
    QString wellName;
    QString objectName;
};
