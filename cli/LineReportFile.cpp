#include "cli/LineReportFile.h"

#include "report/filling/ReportBuild.h"
#include "report/line/LineReportParts.h"
#include "report/line/LineReportRows.h"
#include "report/print/ReportFiles.h"
#include "report/print/TQRep.h"
#include "welltable/ColumnLayout.h"

namespace cli {

LineReportFile::LineReportFile(std::string path, std::string source)
    : path_(std::move(path)), source_(std::move(source))
{
}

void LineReportFile::write(const welltable::RowOutcome& outcome)
{
    welltable::CheckedRow& row = rows_.emplace_back();
    row.line = outcome.line;
    if (outcome.source && outcome.layout)
        row.cells = welltable::rowOf(*outcome.source, *outcome.layout);
    welltable::RowResult& result = row.result;
    result.computed = outcome.computed();
    result.message = outcome.error.value_or(std::string());
    result.record = outcome.record;
    if (outcome.design)
        result.design = *outcome.design;
}

void LineReportFile::finish()
{
    const linereport::LineReportContents contents =
        linereport::lineReportContents(rows_, QString::fromStdString(source_));
    linereport::LineReportParts parts(contents, reportdoc::findReportTemplate());
    writeReportFile(parts, path_, TQRep());
}

}  // namespace cli
