// flotation-check: the flotation check for a whole table of wells, without a
// window. Each row is converted and computed exactly as the desktop program
// does it for the texts typed into its tables.

#include "cli/BatchChecker.h"
#include "cli/BatchColumns.h"
#include "cli/BatchOptions.h"
#include "cli/CsvRecordReader.h"
#include "cli/OffscreenGui.h"
#include "cli/ProgressMeter.h"
#include "cli/ReportDocuments.h"
#include "cli/ResultOutput.h"
#include "cli/ResultWriters.h"
#include "cli/SafeFileNames.h"
#include "cli/SchemePictures.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int kAllComputed = 0;
constexpr int kSomeRowsFailed = 1;
constexpr int kUsageOrFileError = 2;

int fail(const std::string& message)
{
    std::fprintf(stderr, "flotation-check: %s\n", message.c_str());
    return kUsageOrFileError;
}

bool isStandardStream(const std::string& path) { return path.empty() || path == "-"; }

// The same file under either name, also through a symbolic or hard link:
// the same device and file number (on Windows, the same volume and file id).
bool isSameFile(const std::string& first, const std::string& second)
{
    std::error_code ignored;
    return std::filesystem::equivalent(first, second, ignored);
}

int check(const cli::BatchOptions& options, char* programName)
{
    // Pictures and reports need Qt's fonts and images; a plain check starts
    // no Qt at all.
    std::optional<cli::OffscreenGui> gui;
    if (!options.schemesDir.empty() || !options.reportsDir.empty() || !options.pdfDir.empty())
        gui.emplace(programName);
    std::optional<cli::OutputFolder> schemeFolder, reportFolder, pdfFolder;
    std::optional<cli::SchemePictures> schemes;
    std::optional<cli::RowReports> reports;
    std::optional<cli::ReportFiles> rtfFiles, pdfFiles;
    std::vector<cli::RowFileMaker*> fileMakers;
    if (!options.schemesDir.empty())
        fileMakers.push_back(&schemes.emplace(schemeFolder.emplace(options.schemesDir)));
    if (!options.reportsDir.empty() || !options.pdfDir.empty())
        reports.emplace();
    if (!options.reportsDir.empty())
        fileMakers.push_back(&rtfFiles.emplace(reportFolder.emplace(options.reportsDir), *reports,
                                                 cli::ReportFormat::Rtf));
    if (!options.pdfDir.empty())
        fileMakers.push_back(&pdfFiles.emplace(pdfFolder.emplace(options.pdfDir), *reports,
                                                 cli::ReportFormat::Pdf));

    std::FILE* input = stdin;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> inputFile(nullptr, &std::fclose);
    if (!isStandardStream(options.inputPath)) {
        inputFile.reset(std::fopen(options.inputPath.c_str(), "rb"));
        if (!inputFile)
            return fail("не удалось открыть «" + options.inputPath + "»: " + std::strerror(errno));
        input = inputFile.get();
    }
    if (!isStandardStream(options.inputPath) && !isStandardStream(options.outputPath) &&
        isSameFile(options.inputPath, options.outputPath))
        return fail("файл результата «" + options.outputPath +
                    "» — это входной файл; результат заменил бы исходные данные, укажите "
                    "в --out другой файл");
    cli::ResultOutput result(options.outputPath);
    cli::OutputBuffer& output = result.buffer();
    std::unique_ptr<cli::RowSink> writer;
    if (options.json)
        writer = std::make_unique<cli::JsonLinesWriter>(output);
    else
        writer = std::make_unique<cli::CsvResultWriter>(output);

    cli::CsvRecordReader reader(input);
    cli::ProgressMeter progress(stderr);
    const cli::BatchSummary summary =
        cli::runBatch(reader, {writer.get()}, [&progress] { progress.rowDone(); }, fileMakers);
    if (reader.failed())
        return fail("ошибка чтения входных данных");
    result.finish();
    return summary.errors == 0 ? kAllComputed : kSomeRowsFailed;
}

}  // namespace

int main(int argc, char* argv[])
{
    try {
        const cli::BatchOptions options = cli::parseBatchOptions(argc, argv);
        switch (options.action) {
        case cli::BatchOptions::Action::PrintHelp:
            std::fputs(cli::usageText().c_str(), stdout);
            return kAllComputed;
        case cli::BatchOptions::Action::PrintTemplate:
            std::fputs(cli::templateText().c_str(), stdout);
            return kAllComputed;
        case cli::BatchOptions::Action::Check:
            return check(options, argv[0]);
        }
    } catch (const cli::UsageError& e) {
        std::fprintf(stderr, "flotation-check: %s\n\n%s", e.what(), cli::usageText().c_str());
        return kUsageOrFileError;
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    return kUsageOrFileError;
}
