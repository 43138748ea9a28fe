#pragma once

#include "cli/RowOutcome.h"
#include "cli/SafeFileNames.h"
#include "report/filling/RefillableReport.h"
#include "report/print/TQRep.h"

#include <QTextDocument>

namespace cli {

struct RowInputs;

// What a row's report is built from: its record and the soil type, diameter
// and additional-mass choices the window would show for its inputs.
ReportInputs reportInputsOf(const calc::FlotationCase& record, const RowInputs& inputs);

// The report of each computed row, built from the program's template exactly
// as the report window builds it when it is opened. The template is found
// like the program finds it and read once; each row's report is the one
// document filled again (see RefillableReport.h). Needs a QGuiApplication.
class RowReports {
public:
    RowReports();  // throws reportdoc::TemplateError

    // The report of the row; the same document for repeated calls on one row,
    // valid until the report of another row is asked for.
    const QTextDocument& reportOf(const RowOutcome& outcome);

private:
    reportdoc::RefillableReport report_;
    long reportLine_ = 0;  // 0: no row filled yet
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
