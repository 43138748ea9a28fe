#include "cli/ReportDocuments.h"

#include "cli/BatchColumns.h"
#include "report/filling/ReportBuild.h"
#include "report/filling/ReportFilling.h"
#include "report/print/PrintError.h"
#include "report/print/ReportPdf.h"
#include "report/rtf/PageMargins.h"
#include "report/rtf/RtfWriter.h"

#include <QBuffer>

namespace cli {

namespace {

ReportInputs reportInputsOf(const RowOutcome& outcome)
{
    ReportInputs inputs;
    inputs.flotationCase = outcome.record;
    inputs.soilTypeText = QString::fromStdString(outcome.inputs->soilTypeText);
    inputs.diameterText = QString::fromStdString(outcome.inputs->diameterText);
    inputs.extraMassOn = outcome.inputs->texts.extraMassOn;
    return inputs;
}

std::string_view bytesOf(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<size_t>(bytes.size())};
}

}  // namespace

RowReports::RowReports()
{
    // Read once; each report starts from a copy.
    reportdoc::loadReportTemplate(template_, reportdoc::findReportTemplate());
}

const QTextDocument& RowReports::reportOf(const RowOutcome& outcome)
{
    if (!report_ || reportLine_ != outcome.line) {
        report_.reset(template_.clone());
        rtf::setPageMargins(*report_, rtf::pageMargins(template_));
        reportdoc::fillReport(*report_, reportInputsOf(outcome));
        reportLine_ = outcome.line;
    }
    return *report_;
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
