#pragma once

#include "cli/BatchOptions.h"

#include <optional>
#include <string>

namespace cli {

// Why an output of the command would replace what it reads or another of
// its outputs, in a message naming the file, what it is and the option to
// change; nothing when every file is a file of its own. What is read: the
// table (under any of its names, links included), a file on standard input
// when the table comes from there, the --stamp card and `reportTemplate`
// (empty: none). What is written: --out (unless standard output) and
// --line-report.
std::optional<std::string> clashingOutputs(const BatchOptions& options,
                                           const std::string& reportTemplate);

}  // namespace cli
