#pragma once

#include "welltable/RecordSource.h"
#include "welltable/RowOutcome.h"

#include <functional>
#include <vector>

namespace welltable {

struct TableSummary {
    long rows = 0;
    long errors = 0;  // rows that could not be read or computed
};

// Runs the window's calculate sequence on every row of the table, each on a
// fresh record; has the file makers make their files for each computed row,
// and hands each outcome to the sinks as soon as it is known. Rows with errors
// are reported and the rest are still computed. Throws HeaderError when the
// header cannot be used (or is missing), FileWriteError when a file maker's
// folder cannot be made. A `groundwaterElevation` is the line's
// (ColumnLayout::setLineGroundwaterElevation): H0 of every row that gives
// neither its own z_gw nor its H0.
TableSummary checkTable(RecordSource& reader, const std::vector<RowSink*>& sinks,
                        const std::function<void()>& rowDone = {},
                        const std::vector<RowFileMaker*>& fileMakers = {},
                        const std::string& groundwaterElevation = {});

}  // namespace welltable
