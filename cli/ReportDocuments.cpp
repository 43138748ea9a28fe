#include "cli/ReportDocuments.h"

#include "calc/Presets.h"
#include "report/appendix/SchemeAppendix.h"
#include "report/filling/ReportBuild.h"
#include "report/filling/ReportDescription.h"
#include "report/line/LineReportRows.h"
#include "report/print/PrintError.h"
#include "scheme/SchemePicture.h"
#include "welltable/ColumnLayout.h"

#include <stdexcept>

namespace cli {

namespace {

std::string_view bytesOf(const QByteArray& bytes)
{
    return {bytes.constData(), static_cast<size_t>(bytes.size())};
}

// The well's drawing, as the window draws it, on the white of the page.
void appendScheme(QTextDocument& report, const welltable::RowInputs& inputs)
{
    scheme::SchemeStyle style;
    style.soilColourFactor = inputs.freeSoil ? calc::presets::kFreeSoilColourFactor
                                             : calc::presets::kSandColourFactor;
    const scheme::SchemePicture picture = scheme::drawReportSchemePicture(inputs.texts, style);
    if (!picture.plan.accepted())
        throw std::runtime_error("рисунок колодца: " + picture.plan.check.message);
    reportappendix::appendSchemeAppendix(
        report, picture.image, QString::fromStdString(picture.description) + QStringLiteral("."));
}

}  // namespace

RowReports::RowReports(ReportExtras extras)
    : extras_(std::move(extras)), report_(reportdoc::findReportTemplate())
{
    if (extras_.withScheme)
        template_.emplace(report_.document());
}

const QTextDocument& RowReports::reportOf(const welltable::RowOutcome& outcome)
{
    if (reportLine_ == 0 || reportLine_ != outcome.line) {
        // Marked unfilled first: a fill that throws leaves no row's report.
        reportLine_ = 0;
        fill(outcome);
        reportLine_ = outcome.line;
    }
    return extras_.withScheme ? withScheme_ : report_.document();
}

void RowReports::fill(const welltable::RowOutcome& outcome)
{
    const reportcard::ProjectCard card = extras_.stamp.value_or(reportcard::ProjectCard{});
    ReportInputs inputs = linereport::reportInputsOf(outcome.record, *outcome.inputs);
    inputs.wellName = QString::fromUtf8(outcome.name.data(), static_cast<qsizetype>(outcome.name.size()));
    inputs.objectName = QString::fromStdString(card.object);
    description_ = reportdoc::describeReport(card, inputs.wellName);
    // A report without a card says nothing of itself, as the window's.
    const rtf::DocumentInfo info = extras_.stamp ? description_ : rtf::DocumentInfo{};
    if (extras_.withScheme) {
        reportdoc::buildReport(withScheme_, inputs, *template_);
        appendScheme(withScheme_, *outcome.inputs);
        rtf::setDocumentInfo(withScheme_, info);
    } else {
        report_.setDocumentInfo(info);
        report_.fill(inputs);
    }
}

ReportFiles::ReportFiles(OutputFolder& folder, RowReports& reports, ReportFormat format)
    : folder_(folder), reports_(reports), format_(format)
{
    if (reports.extras().stamp)
        stamp_.emplace(*reports.extras().stamp);
}

std::optional<std::string> ReportFiles::make(const welltable::RowOutcome& outcome)
{
    const bool rtf = format_ == ReportFormat::Rtf;
    try {
        const QTextDocument& report = reports_.reportOf(outcome);
        const rtf::DocumentInfo& description = reports_.description();
        const ReportOutput output{stamp_ ? &*stamp_ : nullptr,
                                  {description.title, description.company, description.subject}};
        const QByteArray bytes = reportFileBytes(report, format_, layout_, output);
        folder_.writeNewFile(safeFileStem(outcome.name, outcome.line), rtf ? "rtf" : "pdf",
                             bytesOf(bytes));
    } catch (const std::runtime_error& e) {
        return (rtf ? "отчет: " : "отчет PDF: ") + std::string(e.what());
    }
    return std::nullopt;
}

}  // namespace cli
