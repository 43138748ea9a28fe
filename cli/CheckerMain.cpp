#include "cli/CheckerMain.h"

#include "cli/ProcessCalls.h"
#include "files/FileSystemCalls.h"

#include "cli/ProgressMeter.h"
#include "cli/ResultOutput.h"
#include "welltable/ColumnLayout.h"
#include "welltable/DesignRows.h"
#include "welltable/FanOutSink.h"
#include "welltable/ResultWriters.h"
#include "welltable/TableCheck.h"
#include "welltable/TableFiles.h"
#include "welltable/TableTemplate.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace cli {

namespace {

int fail(const std::string& message)
{
    std::fprintf(stderr, "flotation-check: %s\n", message.c_str());
    return kUsageOrFileError;
}

bool asksForFiles(const BatchOptions& options)
{
    return !options.schemesDir.empty() || !options.chartsDir.empty() || !options.reportsDir.empty() ||
           !options.pdfDir.empty() || !options.lineReportPath.empty();
}

// Why the outputs would overwrite the input or one another; nothing when
// every file is a file of its own.
std::optional<std::string> clashingOutputs(const BatchOptions& options)
{
    const bool input = !welltable::isStandardInput(options.inputPath);
    const bool output = !welltable::isStandardInput(options.outputPath);
    const bool lineReport = !options.lineReportPath.empty();
    if (input && output && files::isSameFile(options.inputPath, options.outputPath))
        return "файл результата «" + options.outputPath +
               "» — это входной файл; результат заменил бы исходные данные, укажите в --out "
               "другой файл";
    if (input && lineReport && files::isSameFile(options.inputPath, options.lineReportPath))
        return "файл отчета «" + options.lineReportPath +
               "» — это входной файл; отчет заменил бы исходные данные, укажите в --line-report "
               "другой файл";
    if (output && lineReport &&
        (options.outputPath == options.lineReportPath ||
         files::isSameFile(options.outputPath, options.lineReportPath)))
        return "--out и --line-report называют один файл «" + options.lineReportPath +
               "»; отчет заменил бы результат, укажите разные файлы";
    return std::nullopt;
}

// Where the rows go besides the result table: sinks that want every row
// with its design answers (the line's report). They get the answers the
// result table gets with --design, or answers of their own without.
class RowSinks {
public:
    RowSinks(welltable::RowSink& writer, const BatchOptions& options,
             const std::vector<welltable::RowSink*>& answered)
    {
        if (options.design) {
            fanOut_.add(writer);
            for (welltable::RowSink* sink : answered)
                fanOut_.add(*sink);
            design_.emplace(fanOut_, options.ballastDensity);
            sinks_ = {&*design_};
            return;
        }
        sinks_ = {&writer};
        if (!answered.empty()) {
            for (welltable::RowSink* sink : answered)
                fanOut_.add(*sink);
            design_.emplace(fanOut_, options.ballastDensity);
            sinks_.push_back(&*design_);
        }
    }
    const std::vector<welltable::RowSink*>& sinks() const { return sinks_; }

private:
    welltable::FanOutSink fanOut_;
    std::optional<welltable::DesignAnalysingSink> design_;
    std::vector<welltable::RowSink*> sinks_;
};

int check(const BatchOptions& options, const FilesHandler& forFiles)
{
    std::unique_ptr<RowFileMakers> files;
    if (asksForFiles(options)) {
        FilesRequest request = forFiles(options);
        if (const int* status = std::get_if<int>(&request))
            return *status;
        files = std::move(std::get<std::unique_ptr<RowFileMakers>>(request));
    }
    const std::vector<welltable::RowFileMaker*> fileMakers =
        files ? files->makers() : std::vector<welltable::RowFileMaker*>();

    if (!options.sheetName.empty() && !welltable::isWorkbookPath(options.inputPath))
        return fail("--sheet выбирает лист книги Excel (.xlsx), а «" + options.inputPath +
                    "» не книга");
    // A workbook, like a text table, is read as it is checked: damage found
    // further down stops the check with its message, and no output file is
    // put in place.
    const std::unique_ptr<welltable::RecordSource> records =
        welltable::openTable(options.inputPath, options.sheetName);
    if (const std::optional<std::string> clash = clashingOutputs(options))
        return fail(*clash);
    const bool workbookOutput = welltable::isWorkbookPath(options.outputPath);
    if (workbookOutput && options.json)
        return fail("--json пишет строки JSON, а не книгу Excel: укажите в --out файл не .xlsx");
    std::optional<ResultOutput> result;
    std::unique_ptr<welltable::RowSink> writer;
    welltable::XlsxResultWriter* workbookWriter = nullptr;
    if (workbookOutput) {
        auto xlsx = std::make_unique<welltable::XlsxResultWriter>(options.outputPath, options.design);
        workbookWriter = xlsx.get();
        writer = std::move(xlsx);
    } else {
        result.emplace(options.outputPath);
    }
    welltable::OutputBuffer* output = result ? &result->buffer() : nullptr;
    if (result && options.json)
        writer = std::make_unique<welltable::JsonLinesWriter>(*output, options.design);
    else if (result)
        writer = std::make_unique<welltable::CsvResultWriter>(*output, options.design);
    // The design answers only when asked for: a plain check runs none of it.
    const RowSinks sinks(*writer, options, files ? files->answeredSinks()
                                                 : std::vector<welltable::RowSink*>());

    ProgressMeter progress(stderr);
    const auto rowDone = [&progress] { progress.rowDone(); };
    welltable::TableSummary summary;
    try {
        summary = welltable::checkTable(*records, sinks.sinks(), rowDone, fileMakers,
                                          options.groundwaterElevation);
    } catch (const welltable::HeaderError& e) {
        if (records->sheetName().empty()) {
            const std::string input = welltable::isStandardInput(options.inputPath)
                                          ? "стандартный ввод"
                                          : "«" + options.inputPath + "»";
            return fail(input + ": " + e.what());
        }
        return fail("книга «" + options.inputPath + "», лист «" + std::string(records->sheetName()) +
                    "», " + e.what());
    }
    if (records->failed())
        return fail("ошибка чтения входных данных");
    if (const std::string notice = records->notice(); !notice.empty())
        std::fprintf(stderr, "flotation-check: «%s»: %s\n", options.inputPath.c_str(), notice.c_str());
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
    prepareStandardStreams();
    // File names reach the checker as UTF-8 on every system.
    std::vector<std::string> arguments = utf8Arguments(argc, argv);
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
            std::fputs(welltable::templateText().c_str(), stdout);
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
