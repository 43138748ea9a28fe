#pragma once

#include "report/card/ProjectCard.h"
#include "welltable/RowOutcome.h"
#include "welltable/WellRow.h"

#include <optional>
#include <string>
#include <vector>

namespace cli {

// The line's report of the checked table (--line-report): every row as the
// result table got it, with its design answers, kept until the table is
// done, then the summary of every well and each well's report written as
// RTF or PDF by the path's extension. The table is read once: the report
// says exactly what the results say. The PDF's pages are numbered, or
// framed and stamped with the project card of --stamp, which also names the
// object in the report and gives the file its properties.
class LineReportFile : public welltable::RowSink {
public:
    // `source` is the table's file name, said under the report's title.
    LineReportFile(std::string path, std::string source,
                   std::optional<reportcard::ProjectCard> stamp = std::nullopt);

    void write(const welltable::RowOutcome& outcome) override;

    // Writes the report through a temporary file that replaces the path only
    // when complete, one well's part at a time (LineReportParts.h). Needs a
    // QGuiApplication. Throws std::runtime_error (and the template's and the
    // printer's errors, which are runtime errors too).
    void finish();

private:
    std::string path_;
    std::string source_;
    std::optional<reportcard::ProjectCard> stamp_;
    std::vector<welltable::CheckedRow> rows_;
};

}  // namespace cli
