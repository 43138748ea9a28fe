#pragma once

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

}  // namespace welltable
