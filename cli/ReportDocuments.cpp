#include "cli/ReportDocuments.h"

#include "welltable/ColumnLayout.h"
#include "report/filling/ReportBuild.h"
#include "report/print/PrintError.h"
#include "report/line/LineReportRows.h"

namespace cli {

namespace {

std::string_view bytesOf(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<size_t>(bytes.size())};
}

}  // namespace

RowReports::RowReports() : report_(reportdoc::findReportTemplate()) {}

const QTextDocument& RowReports::reportOf(const welltable::RowOutcome& outcome)
{
    if (reportLine_ == 0 || reportLine_ != outcome.line) {
        // Marked unfilled first: a fill that throws leaves no row's report.
        reportLine_ = 0;
        report_.fill(linereport::reportInputsOf(outcome.record, *outcome.inputs));
        reportLine_ = outcome.line;
    }
    return report_.document();
}

std::optional<std::string> ReportFiles::make(const welltable::RowOutcome& outcome)
{
    const bool rtf = format_ == ReportFormat::Rtf;
    try {
        const QByteArray bytes = reportFileBytes(reports_.reportOf(outcome), format_, layout_);
        folder_.writeNewFile(safeFileStem(outcome.name, outcome.line), rtf ? "rtf" : "pdf",
                             bytesOf(bytes));
    } catch (const std::runtime_error& e) {
        return (rtf ? "отчет: " : "отчет PDF: ") + std::string(e.what());
    }
    return std::nullopt;
}

}  // namespace cli
