#pragma once

#include "welltable/RowOutcome.h"
#include "welltable/TableRecord.h"
#include "welltable/WellRow.h"

#include <string>
#include <vector>

namespace welltable {

class ColumnLayout;

// Writes the result table of rows already checked, with their design
// answers, as `flotation-check --design` writes it but with each well's
// inputs first (InputColumns.h), in the columns and under the names of
// `tableColumns`: the formatted workbook of `--out results.xlsx` for a path
// ending in ".xlsx", else `;`-separated text with a UTF-8 byte order mark.
// The file replaces `path` only when complete. Throws std::runtime_error.
void writeResultFile(const std::vector<CheckedRow>& rows, const ColumnLayout& tableColumns,
                     const std::string& path);

// The outcome of a checked row as a table's check hands it on, for the
// writers; valid while `row` and `source` live.
RowOutcome outcomeOf(const CheckedRow& row, const TableRecord& source);

}  // namespace welltable
