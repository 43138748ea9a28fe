#pragma once

#include "cli/BatchOptions.h"
#include "welltable/RowOutcome.h"

#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace cli {

constexpr int kAllComputed = 0;
constexpr int kSomeRowsFailed = 1;
constexpr int kUsageOrFileError = 2;

// The makers of the files a check makes per row (pictures, reports), and
// whatever they need while they live.
class RowFileMakers {
public:
    virtual ~RowFileMakers() = default;
    virtual std::vector<welltable::RowFileMaker*> makers() = 0;
    // What receives every row with its design answers, whether or not the
    // result table carries them: the line's report.
    virtual std::vector<welltable::RowSink*> answeredSinks() { return {}; }
    // The report template the files are made from, which no output may
    // replace; empty when none is read.
    virtual std::string reportTemplatePath() { return {}; }
    // Called once every row is checked and the result written, before the
    // result file is put in place: the files of the whole table. Throws
    // what writing them throws, and then the result file is not put in place.
    virtual void finish() {}
};

// What a checker does when --schemes, --charts, --reports or --pdf asks for
// files: make them (the makers), or have the whole command run by another
// program and give its exit status.
using FilesRequest = std::variant<std::unique_ptr<RowFileMakers>, int>;
using FilesHandler = std::function<FilesRequest(const BatchOptions&)>;

// The batch checker's command line: --help, --template, usage errors, and
// the check of a table, with its messages on standard error and its exit
// status (kAllComputed, kSomeRowsFailed, kUsageOrFileError). `forFiles` is
// called before anything is read when the options ask for files.
int checkerMain(int argc, char* argv[], const FilesHandler& forFiles);

}  // namespace cli
