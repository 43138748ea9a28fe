#pragma once

#include "cli/SafeFileNames.h"
#include "report/card/ProjectCard.h"
#include "report/filling/ParsedTemplate.h"
#include "report/filling/RefillableReport.h"
#include "report/print/ReportFiles.h"
#include "report/print/StampedPages.h"
#include "report/print/TQRep.h"
#include "report/rtf/DocumentInfo.h"
#include "welltable/RowOutcome.h"

#include <QTextDocument>

#include <optional>

namespace cli {

// What the options add to every row's report.
struct ReportExtras {
    // --stamp: the object under the title, the card's texts in the files'
    // properties, the frame and title block on the PDF pages.
    std::optional<reportcard::ProjectCard> stamp;
    // --with-scheme: the well's drawing as the report's appendix.
    bool withScheme = false;
};

// The report of each computed row, built from the program's template exactly
// as the report window builds it when it is opened, with the row's name under
// its title. The template is found like the program finds it and read once;
// each row's report is the one document filled again (see
// RefillableReport.h), or with the drawing built anew from the parsed
// template, which takes the last row's picture with it. Needs a
// QGuiApplication.
class RowReports {
public:
    explicit RowReports(ReportExtras extras = {});  // throws reportdoc::TemplateError

    // The report of the row; the same document for repeated calls on one row,
    // valid until the report of another row is asked for. Throws
    // std::runtime_error when the row's drawing cannot be made.
    const QTextDocument& reportOf(const welltable::RowOutcome& outcome);

    // What the last report asked for says about itself (ReportDescription.h).
    const rtf::DocumentInfo& description() const { return description_; }
    const ReportExtras& extras() const { return extras_; }

private:
    void fill(const welltable::RowOutcome& outcome);

    const ReportExtras extras_;
    reportdoc::RefillableReport report_;
    std::optional<reportdoc::ParsedTemplate> template_;  // with the drawing only
    QTextDocument withScheme_;
    rtf::DocumentInfo description_;
    long reportLine_ = 0;  // 0: no row filled yet
};

// The report of each computed row as a file of one format: RTF, or PDF/A
// (framed and stamped with --stamp).
class ReportFiles : public welltable::RowFileMaker {
public:
    ReportFiles(OutputFolder& folder, RowReports& reports, ReportFormat format);
    void begin() override { folder_.create(); }
    std::optional<std::string> make(const welltable::RowOutcome& outcome) override;

private:
    OutputFolder& folder_;
    RowReports& reports_;
    const ReportFormat format_;
    TQRep layout_;  // the printed page, for PDF
    std::optional<reportpage::StampedPages> stamp_;
};

}  // namespace cli
