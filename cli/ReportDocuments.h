#pragma once

#include "cli/RowOutcome.h"
#include "cli/SafeFileNames.h"
#include "report/print/TQRep.h"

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

enum class ReportFormat {
    Rtf,  // as the report window saves it
    Pdf,  // laid out as the program prints it
};

// The report of each computed row as a file of one format.
class ReportFiles : public RowFileMaker {
public:
    ReportFiles(OutputFolder& folder, RowReports& reports, ReportFormat format)
        : folder_(folder), reports_(reports), format_(format)
    {
    }
    void begin() override { folder_.create(); }
    std::optional<std::string> make(const RowOutcome& outcome) override;

private:
    QByteArray fileBytes(const QTextDocument& report);

    OutputFolder& folder_;
    RowReports& reports_;
    const ReportFormat format_;
    TQRep layout_;  // the printed page, for PDF
};

}  // namespace cli
