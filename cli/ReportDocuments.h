#pragma once

#include "RowOutcome.h"
#include "SafeFileNames.h"
#include "TQRep.h"

#include <QTextDocument>

#include <memory>

namespace cli {

// The report of each computed row, built from the program's template exactly
// as the report window builds it when it is opened. The template is found
// like the program finds it and read once. Needs a QGuiApplication.
class RowReports {
public:
    RowReports();  // throws reportdoc::TemplateError

    // The report of the row; the same document for repeated calls on one row.
    const QTextDocument& reportOf(const RowOutcome& outcome);

private:
    QTextDocument template_;
    std::unique_ptr<QTextDocument> report_;
    long reportLine_ = 0;
};

// The report of each computed row as an RTF file, as the report window saves it.
class ReportRtfFiles : public RowFileMaker {
public:
    ReportRtfFiles(OutputFolder& folder, RowReports& reports) : folder_(folder), reports_(reports) {}
    std::optional<std::string> make(const RowOutcome& outcome) override;

private:
    OutputFolder& folder_;
    RowReports& reports_;
};

// The report of each computed row as a PDF file, laid out as the program
// prints it.
class ReportPdfFiles : public RowFileMaker {
public:
    ReportPdfFiles(OutputFolder& folder, RowReports& reports) : folder_(folder), reports_(reports) {}
    std::optional<std::string> make(const RowOutcome& outcome) override;

private:
    OutputFolder& folder_;
    RowReports& reports_;
    TQRep layout_;
};

}  // namespace cli
