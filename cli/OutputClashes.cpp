#include "cli/OutputClashes.h"

#include "files/FileSystemCalls.h"
#include "welltable/TableFiles.h"

#include <vector>

namespace cli {

namespace {

// A file the command reads, which no output may replace: what it is, and
// what an output written over it would replace.
struct ReadFile {
    std::string path;
    const char* what;
    const char* replaced;
};

// A file the command writes: what it is, what it holds, its option.
struct WrittenFile {
    std::string path;
    const char* what;
    const char* written;
    const char* option;
};

std::string clash(const WrittenFile& output, const ReadFile& input)
{
    return std::string(output.what) + " «" + output.path + "» — это " + input.what + "; " +
           output.written + " заменил бы " + input.replaced + ", укажите в " + output.option +
           " другой файл";
}

}  // namespace

std::optional<std::string> clashingOutputs(const BatchOptions& options,
                                           const std::string& reportTemplate)
{
    std::vector<WrittenFile> outputs;
    if (!namesStandardOutput(options.outputPath))
        outputs.push_back({options.outputPath, "файл результата", "результат", "--out"});
    if (!options.lineReportPath.empty())
        outputs.push_back({options.lineReportPath, "файл отчета", "отчет", "--line-report"});
    const bool tableOnStandardInput = welltable::isStandardInput(options.inputPath);
    std::vector<ReadFile> inputs;
    if (!tableOnStandardInput)
        inputs.push_back({options.inputPath, "входной файл", "исходные данные"});
    if (!options.stampPath.empty())
        inputs.push_back({options.stampPath, "карточка штампа --stamp", "карточку штампа"});
    if (!reportTemplate.empty())
        inputs.push_back({reportTemplate, "шаблон отчета", "шаблон отчета"});
    for (const WrittenFile& output : outputs) {
        for (const ReadFile& input : inputs) {
            if (files::isSameFile(input.path, output.path))
                return clash(output, input);
        }
        if (tableOnStandardInput && files::isStandardInputFile(output.path))
            return clash(output, {"", "файл стандартного ввода", "исходные данные"});
    }
    if (outputs.size() == 2 && (outputs[0].path == outputs[1].path ||
                                files::isSameFile(outputs[0].path, outputs[1].path)))
        return "--out и --line-report называют один файл «" + options.lineReportPath +
               "»; отчет заменил бы результат, укажите разные файлы";
    return std::nullopt;
}

}  // namespace cli
