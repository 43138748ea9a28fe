#include "cli/ReportDocuments.h"

#include "cli/BatchColumns.h"
#include "report/filling/ReportBuild.h"
#include "report/print/PrintError.h"
#include "report/print/ReportPdf.h"
#include "report/rtf/RtfWriter.h"

#include <QBuffer>

namespace cli {

namespace {

std::string_view bytesOf(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<size_t>(bytes.size())};
}

}  // namespace

ReportInputs reportInputsOf(const calc::FlotationCase& record, const RowInputs& inputs)
{
    ReportInputs report;
    report.flotationCase = record;
    report.soilTypeText = QString::fromStdString(inputs.soilTypeText);
    report.diameterText = QString::fromStdString(inputs.diameterText);
    report.extraMassOn = inputs.texts.extraMassOn;
    return report;
}

RowReports::RowReports() : report_(reportdoc::findReportTemplate()) {}

const QTextDocument& RowReports::reportOf(const RowOutcome& outcome)
{
    if (reportLine_ == 0 || reportLine_ != outcome.line) {
        // Marked unfilled first: a fill that throws leaves no row's report.
        reportLine_ = 0;
        report_.fill(reportInputsOf(outcome.record, *outcome.inputs));
        reportLine_ = outcome.line;
    }
    return report_.document();
}

QByteArray ReportFiles::fileBytes(const QTextDocument& report)
{
    if (format_ == ReportFormat::Rtf)
        return rtf::writeDocument(report);
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    writeReportPdf(layout_, report, buffer);
    return pdf;
}

std::optional<std::string> ReportFiles::make(const RowOutcome& outcome)
{
    const bool rtf = format_ == ReportFormat::Rtf;
    try {
        const QByteArray bytes = fileBytes(reports_.reportOf(outcome));
        folder_.writeNewFile(safeFileStem(outcome.name, outcome.line), rtf ? "rtf" : "pdf",
                             bytesOf(bytes));
    } catch (const std::runtime_error& e) {
        return (rtf ? "отчет: " : "отчет PDF: ") + std::string(e.what());
    }
    return std::nullopt;
}

}  // namespace cli
