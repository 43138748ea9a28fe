#pragma once

#include "report/line/LineReport.h"
#include "welltable/WellRow.h"

#include <QString>

#include <vector>

namespace linereport {

// What the report of a computed row is built from: its record and the soil
// type, diameter and additional-mass choices the window would show for its
// inputs.
ReportInputs reportInputsOf(const calc::FlotationCase& record, const welltable::RowInputs& inputs);

// The line's report of rows already checked, with the design answers found
// for them: each summarised as the panel «Колодцы» shows it
// (welltable/RowSummary.h; the note column and the elevations only for a
// line that has them), and each computed row's report built from what the
// window would hold for it, naming the well; a well the water does not reach
// has no pages of its own. `source` is the table's file name.
LineReportContents lineReportContents(const std::vector<welltable::CheckedRow>& rows,
                                      const QString& source);

}  // namespace linereport
