#pragma once

#include "FlotationCase.h"

#include <QString>

// What the report is built from, read from the main window at the moment the
// report window is opened: the record of the last calculation and the choices
// that the record does not hold, as the main window shows them.
struct ReportInputs {
    calc::FlotationCase flotationCase;
    QString soilTypeText;  // the text of the soil type box ("песок", "произвольный" or typed)
    QString diameterText;  // the text of the diameter box ("630", "800", "1000", ...)
    bool extraMassOn = false;  // the additional-mass check box is ticked
};
