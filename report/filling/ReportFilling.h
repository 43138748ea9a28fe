#pragma once

#include "report/filling/ReportInputs.h"

class QTextDocument;

// Filling the report template. The template carries all the wording and
// layout of the report; the filling contributes the numbers and formulas of
// the case and keeps the template section of the case's water zone.
namespace reportdoc {

// Deletes the template lines of the zone sections that do not belong to the
// case: template lines 43 to 164 hold three sections, and the one kept starts
// one line before `sectionLine` and is `sectionLength` + 2 lines long. With
// zeros (no water zone) everything from line 1 to line 164 goes.
void KeepZoneSection(QTextDocument& document, int sectionLine, int sectionLength);

// Fills a document that holds the loaded template: the head texts, the
// section selection, the zone section's formulas and the verdict, and under
// the title the object and the well when the source names them.
void fillReport(QTextDocument& document, const ReportInputs& source);

}  // namespace reportdoc
