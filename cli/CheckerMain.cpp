#include "cli/CheckerMain.h"

#include "cli/FileSystemCalls.h"

#include "cli/BatchChecker.h"
#include "cli/BatchColumns.h"
#include "cli/CsvRecordReader.h"
#include "cli/DesignRows.h"
#include "cli/ProgressMeter.h"
#include "cli/ResultOutput.h"
#include "cli/ResultWriters.h"
#include "cli/SheetRecords.h"
#include "spreadsheet/WorkbookReader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>

namespace cli {

namespace {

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
    return std::filesystem::equivalent(fsys::pathOf(first), fsys::pathOf(second), ignored);
}

bool asksForFiles(const BatchOptions& options)
{
    return !options.schemesDir.empty() || !options.chartsDir.empty() || !options.reportsDir.empty() ||
           !options.pdfDir.empty() || !options.lineReportPath.empty();
}

int check(const BatchOptions& options, const FilesHandler& forFiles)
{
    std::unique_ptr<RowFileMakers> files;
    if (asksForFiles(options)) {
        FilesRequest request = forFiles(options);
        if (const int* status = std::get_if<int>(&request))
            return *status;
        files = std::move(std::get<std::unique_ptr<RowFileMakers>>(request));
    }
    const std::vector<RowFileMaker*> fileMakers = files ? files->makers()
                                                        : std::vector<RowFileMaker*>();

    // A workbook is read whole before the check; a text table is read as
    // it is checked.
    const bool workbookInput = isWorkbookPath(options.inputPath);
    std::optional<spreadsheet::Sheet> sheet;
    if (workbookInput)
        sheet = spreadsheet::readWorkbookSheet(options.inputPath, options.sheetName);
    else if (!options.sheetName.empty())
        return fail("--sheet выбирает лист книги Excel (.xlsx), а «" + options.inputPath +
                    "» не книга");

    std::FILE* input = stdin;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> inputFile(nullptr, &std::fclose);
    if (!isStandardStream(options.inputPath) && !workbookInput) {
        inputFile.reset(fsys::openForReading(options.inputPath));
        if (!inputFile)
            return fail("не удалось открыть «" + options.inputPath + "»: " + std::strerror(errno));
        input = inputFile.get();
    }
    if (!isStandardStream(options.inputPath) && !isStandardStream(options.outputPath) &&
        isSameFile(options.inputPath, options.outputPath))
        return fail("файл результата «" + options.outputPath +
                    "» — это входной файл; результат заменил бы исходные данные, укажите "
                    "в --out другой файл");
    const bool workbookOutput = isWorkbookPath(options.outputPath);
    if (workbookOutput && options.json)
        return fail("--json пишет строки JSON, а не книгу Excel: укажите в --out файл не .xlsx");
    std::optional<ResultOutput> result;
    std::unique_ptr<RowSink> writer;
    XlsxResultWriter* workbookWriter = nullptr;
    if (workbookOutput) {
        auto xlsx = std::make_unique<XlsxResultWriter>(options.outputPath, options.design);
        workbookWriter = xlsx.get();
        writer = std::move(xlsx);
    } else {
        result.emplace(options.outputPath);
    }
    OutputBuffer* output = result ? &result->buffer() : nullptr;
    if (result && options.json)
        writer = std::make_unique<JsonLinesWriter>(*output, options.design);
    else if (result)
        writer = std::make_unique<CsvResultWriter>(*output, options.design);
    // The design answers only when asked for: a plain check runs none of it.
    std::unique_ptr<RowSink> designSink;
    if (options.design)
        designSink = std::make_unique<DesignAnalysingSink>(*writer, options.ballastDensity);
    RowSink* sink = designSink ? designSink.get() : writer.get();

    ProgressMeter progress(stderr);
    const auto rowDone = [&progress] { progress.rowDone(); };
    BatchSummary summary;
    if (sheet) {
        SheetRecordSource records(*sheet);
        try {
            summary = runBatch(records, {sink}, rowDone, fileMakers);
        } catch (const HeaderError& e) {
            return fail("книга «" + options.inputPath + "», лист «" + sheet->name + "», " +
                        e.what());
        }
    } else {
        CsvRecordReader reader(input);
        summary = runBatch(reader, {sink}, rowDone, fileMakers);
        if (reader.failed())
            return fail("ошибка чтения входных данных");
    }
    if (workbookWriter)
        workbookWriter->finish();
    else
        result->finish();
    if (files)
        files->finish();
    return summary.errors == 0 ? kAllComputed : kSomeRowsFailed;
}

}  // namespace

int checkerMain(int argc, char* argv[], const FilesHandler& forFiles)
{
    fsys::prepareStandardStreams();
    // File names reach the checker as UTF-8 on every system.
    std::vector<std::string> arguments = fsys::utf8Arguments(argc, argv);
    std::vector<char*> utf8Argv;
    for (std::string& argument : arguments)
        utf8Argv.push_back(argument.data());
    utf8Argv.push_back(nullptr);
    try {
        const BatchOptions options = parseBatchOptions(argc, utf8Argv.data());
        switch (options.action) {
        case BatchOptions::Action::PrintHelp:
            std::fputs(usageText().c_str(), stdout);
            return kAllComputed;
        case BatchOptions::Action::PrintTemplate:
            std::fputs(templateText().c_str(), stdout);
            return kAllComputed;
        case BatchOptions::Action::Check:
            return check(options, forFiles);
        }
    } catch (const UsageError& e) {
        std::fprintf(stderr, "flotation-check: %s\n\n%s", e.what(), usageText().c_str());
        return kUsageOrFileError;
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    return kUsageOrFileError;
}

}  // namespace cli
