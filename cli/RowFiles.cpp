#include "cli/RowFiles.h"

#include "files/FileSystemCalls.h"
#include "report/filling/ReportBuild.h"

namespace cli {

RowFiles::RowFiles(const BatchOptions& options, char* programName)
    : options_(options), gui_(programName)
{
    if (!options.schemesDir.empty())
        makers_.push_back(&schemes_.emplace(schemeFolder_.emplace(options.schemesDir)));
    if (!options.chartsDir.empty())
        makers_.push_back(&charts_.emplace(chartFolder_.emplace(options.chartsDir)));
    if (!options.reportsDir.empty() || !options.pdfDir.empty())
        reports_.emplace(ReportExtras{options.stamp, options.withScheme});
    if (!options.reportsDir.empty())
        makers_.push_back(&rtfFiles_.emplace(reportFolder_.emplace(options.reportsDir), *reports_,
                                             ReportFormat::Rtf));
    if (!options.pdfDir.empty())
        makers_.push_back(
            &pdfFiles_.emplace(pdfFolder_.emplace(options.pdfDir), *reports_, ReportFormat::Pdf));
    if (!options.lineReportPath.empty())
        lineReport_.emplace(options.lineReportPath, files::fileNameOf(options.inputPath),
                            options.stamp);
}

std::vector<welltable::RowSink*> RowFiles::answeredSinks()
{
    if (!lineReport_)
        return {};
    return {&*lineReport_};
}

std::string RowFiles::reportTemplatePath()
{
    const bool reports = !options_.reportsDir.empty() || !options_.pdfDir.empty() ||
                         !options_.lineReportPath.empty();
    return reports ? reportdoc::findReportTemplate().toStdString() : std::string();
}

void RowFiles::finish()
{
    if (lineReport_)
        lineReport_->finish();
}

}  // namespace cli
