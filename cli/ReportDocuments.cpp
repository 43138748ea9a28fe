#include "ReportDocuments.h"

#include "BatchColumns.h"
#include "PageMargins.h"
#include "PrintError.h"
#include "ReportBuild.h"
#include "ReportFilling.h"
#include "ReportPdf.h"
#include "RtfWriter.h"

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
    reportdoc::LoadReportTemplate(template_, reportdoc::findReportTemplate());
}

const QTextDocument& RowReports::reportOf(const RowOutcome& outcome)
{
    if (!report_ || reportLine_ != outcome.line) {
        report_.reset(template_.clone());
        rtf::setPageMargins(*report_, rtf::pageMargins(template_));
        reportdoc::FillReport(*report_, reportInputsOf(outcome));
        reportLine_ = outcome.line;
    }
    return *report_;
}

std::optional<std::string> ReportRtfFiles::make(const RowOutcome& outcome)
{
    try {
        const QByteArray rtfText = rtf::writeDocument(reports_.reportOf(outcome));
        folder_.writeNewFile(safeFileStem(outcome.name, outcome.line), "rtf", bytesOf(rtfText));
    } catch (const std::runtime_error& e) {
        return "отчет: " + std::string(e.what());
    }
    return std::nullopt;
}

std::optional<std::string> ReportPdfFiles::make(const RowOutcome& outcome)
{
    try {
        QByteArray pdf;
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        writeReportPdf(layout_, reports_.reportOf(outcome), buffer);
        folder_.writeNewFile(safeFileStem(outcome.name, outcome.line), "pdf", bytesOf(pdf));
    } catch (const std::runtime_error& e) {
        return "отчет PDF: " + std::string(e.what());
    }
    return std::nullopt;
}

}  // namespace cli
