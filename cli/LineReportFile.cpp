#include "cli/LineReportFile.h"

#include "report/filling/ReportBuild.h"
#include "report/filling/ReportDescription.h"
#include "report/line/LineReportParts.h"
#include "report/line/LineReportRows.h"
#include "report/print/NumberedPages.h"
#include "report/print/ReportFiles.h"
#include "report/print/StampedPages.h"
#include "report/print/TQRep.h"
#include "welltable/ColumnLayout.h"

#include <utility>

namespace cli {

LineReportFile::LineReportFile(std::string path, std::string source,
                               std::optional<reportcard::ProjectCard> stamp)
    : path_(std::move(path)), source_(std::move(source)), stamp_(std::move(stamp))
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
    // The rows are let go once their report's contents are made.
    linereport::LineReportContents contents = linereport::lineReportContents(
        std::exchange(rows_, {}), QString::fromStdString(source_));
    linereport::LineReportParts parts(contents, reportdoc::findReportTemplate());
    const reportpage::NumberedPages numbered;
    std::optional<reportpage::StampedPages> stamped;
    ReportOutput output{&numbered, {}};
    if (stamp_) {
        contents.objectName = QString::fromStdString(stamp_->object);
        rtf::DocumentInfo info = reportdoc::describeReport(*stamp_, QString());
        if (stamp_->title.empty())
            info.title = linereport::kLineReportTitle;
        parts.setDocumentInfo(info);
        output = {&stamped.emplace(*stamp_), {info.title, info.company, info.subject}};
    }
    writeReportFile(parts, path_, TQRep(), output);
}

}  // namespace cli
