#pragma once

#include "spreadsheet/Sheet.h"
#include "welltable/Columns.h"

#include <string_view>
#include <vector>

namespace welltable {

class ColumnLayout;
struct RowOutcome;

// The inputs a result table carries before each well's results, so that
// whoever reads it sees what every row was checked with: the name, the
// soil, the diameter, H, H0 and m_dop always, and the soil's and the well's
// own values where the table has those columns, in the order of Column.
std::vector<Column> inputColumnsOf(const ColumnLayout& layout);

// The text of `column` in the outcome's row as the table holds it; H and H0
// that the table leaves out, as the check took them (the window's initial
// texts). Empty when the row has none.
std::string_view inputTextOf(const RowOutcome& outcome, Column column);

// An input's text as a cell of the results workbook: a number, typed with a
// comma or a point, as a number cell shown with the decimals it was typed
// with ("3,20" is 3.2 shown as 3,20), so that Excel sums and sorts it; any
// other text as it is.
spreadsheet::SheetCell inputCellOf(std::string_view text);

}  // namespace welltable
