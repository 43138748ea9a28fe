#include "cli/RowFiles.h"

#include "cli/FileSystemCalls.h"
#include "cli/LineReportFile.h"
#include "lists/ListFiles.h"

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
}

void RowFiles::finish()
{
    if (options_.lineReportPath.empty())
        return;
    const std::string& input = options_.inputPath;
    const lists::ListReading reading = lists::readList(input, options_.sheetName);
    writeLineReport(reading.list, fsys::utf8Of(fsys::pathOf(input).filename()),
                    options_.lineReportPath);
}

}  // namespace cli
