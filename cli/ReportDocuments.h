#pragma once

#include "welltable/RowOutcome.h"
#include "cli/SafeFileNames.h"
#include "report/filling/RefillableReport.h"
#include "report/print/ReportFiles.h"
#include "report/print/TQRep.h"

#include <QTextDocument>

namespace cli {

// The report of each computed row, built from the program's template exactly
// as the report window builds it when it is opened. The template is found
// like the program finds it and read once; each row's report is the one
// document filled again (see RefillableReport.h). Needs a QGuiApplication.
class RowReports {
public:
    RowReports();  // throws reportdoc::TemplateError

    // The report of the row; the same document for repeated calls on one row,
    // valid until the report of another row is asked for.
    const QTextDocument& reportOf(const welltable::RowOutcome& outcome);

private:
    reportdoc::RefillableReport report_;
    long reportLine_ = 0;  // 0: no row filled yet
};

// The report of each computed row as a file of one format.
class ReportFiles : public welltable::RowFileMaker {
public:
    ReportFiles(OutputFolder& folder, RowReports& reports, ReportFormat format)
        : folder_(folder), reports_(reports), format_(format)
    {
    }
    void begin() override { folder_.create(); }
    std::optional<std::string> make(const welltable::RowOutcome& outcome) override;

private:
    OutputFolder& folder_;
    RowReports& reports_;
    const ReportFormat format_;
    TQRep layout_;  // the printed page, for PDF
};

}  // namespace cli
