#include "cli/CheckerMain.h"

#include "cli/ProcessCalls.h"
#include "files/SystemErrors.h"

#include "cli/OutputClashes.h"
#include "cli/ProgressMeter.h"
#include "cli/ResultOutput.h"
#include "welltable/ColumnLayout.h"
#include "welltable/DesignRows.h"
#include "welltable/FanOutSink.h"
#include "welltable/ResultWriters.h"
#include "welltable/TableCheck.h"
#include "welltable/TableFiles.h"
#include "welltable/TableTemplate.h"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <vector>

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

// "«r.xlsx»: строк больше, чем вмещает лист Excel …": said when the
// results went on to more sheets.
std::string continuedSheetsNotice(const std::string& path, const std::vector<std::string>& sheets)
{
    std::string names;
    for (size_t i = 1; i < sheets.size(); ++i)
        names += (i == 1 ? "«" : ", «") + sheets[i] + "»";
    return "«" + path + "»: строк больше, чем вмещает лист Excel (1 048 575 под строкой "
           "заголовка); следующие записаны на " + (sheets.size() == 2 ? "лист " : "листы ") + names;
}

// Writes `text` to standard output; the message when it cannot be written
// (a full disk, a closed pipe), which makes the exit status an error.
int printText(const std::string& text, const char* what)
{
    std::fputs(text.c_str(), stdout);
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        return fail(std::string("не удалось записать ") + what + " на стандартный вывод: " +
                    files::systemErrorText(errno));
    return kAllComputed;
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
    if (const std::optional<std::string> clash =
            clashingOutputs(options, files ? files->reportTemplatePath() : std::string()))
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

    // The progress line would run into results written to the same terminal.
    const bool resultsOnTerminal =
        result && result->toStandardOutput() && isSameTerminal(stdout, stderr);
    ProgressMeter progress(stderr, isTerminal(stderr) && !resultsOnTerminal
                                       ? ProgressMeter::Display::Shown
                                       : ProgressMeter::Display::Hidden);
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
    progress.finish();
    if (records->failed())
        return fail("ошибка чтения входных данных");
    if (const std::string notice = records->notice(); !notice.empty())
        std::fprintf(stderr, "flotation-check: «%s»: %s\n", options.inputPath.c_str(), notice.c_str());
    // Every output is written whole before any of them is put in place: a
    // line report that cannot be written leaves the old result file too.
    if (workbookWriter)
        workbookWriter->complete();
    else
        result->complete();
    if (files)
        files->finish();
    if (workbookWriter) {
        workbookWriter->finish();
        if (const std::vector<std::string> sheets = workbookWriter->sheetNames(); sheets.size() > 1)
            std::fprintf(stderr, "flotation-check: %s\n",
                         continuedSheetsNotice(options.outputPath, sheets).c_str());
    } else {
        result->commit();
    }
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
            return printText(usageText(), "справку");
        case BatchOptions::Action::PrintTemplate:
            return printText(welltable::templateText(), "шаблон таблицы");
        case BatchOptions::Action::Check:
            return check(options, forFiles);
        }
    } catch (const UsageError& e) {
        std::fprintf(stderr, "flotation-check: %s\n\n%s", e.what(), usageText().c_str());
        return kUsageOrFileError;
    } catch (const std::bad_alloc&) {
        return fail("не хватает памяти");
    } catch (const std::exception& e) {
        return fail(e.what());
    }
    return kUsageOrFileError;
}

}  // namespace cli
