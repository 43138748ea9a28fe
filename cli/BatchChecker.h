#pragma once

#include "calc/FlotationCase.h"
#include "cli/BatchColumns.h"
#include "cli/CsvRecordReader.h"
#include "cli/RecordSource.h"
#include "cli/RowOutcome.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// Why a row was not computed: the message the window would have shown
// (a bad value's prefixed with its column), and that column.
struct RowFailure {
    std::string message;
    std::optional<Column> column;
};

// The calculate sequence on one row, on `record` and `inputs`; `inputsRead`
// tells whether the row became inputs at all. Nothing when it was computed.
std::optional<RowFailure> checkRow(const ColumnLayout& layout, const CsvRecord& row,
                                   calc::FlotationCase& record, RowInputs& inputs,
                                   bool& inputsRead);

struct BatchSummary {
    long rows = 0;
    long errors = 0;
};

// Runs the window's calculate sequence on every row of the table, each on a
// fresh record; has the file makers make their files for each computed row,
// and hands each outcome to the sinks as soon as it is known. Rows with errors
// are reported and the rest are still computed. Throws HeaderError when the
// header cannot be used (or is missing), FileWriteError when a file maker's
// folder cannot be made.
BatchSummary runBatch(RecordSource& reader, const std::vector<RowSink*>& sinks,
                      const std::function<void()>& rowDone = {},
                      const std::vector<RowFileMaker*>& fileMakers = {});

}  // namespace cli
