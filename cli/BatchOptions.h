#pragma once

#include <stdexcept>
#include <string>

namespace cli {

struct BatchOptions {
    enum class Action { Check, PrintTemplate, PrintHelp };
    Action action = Action::Check;
    bool json = false;
    std::string inputPath;   // empty or "-": standard input
    std::string outputPath;  // empty or "-": standard output
    std::string schemesDir;  // empty: no pictures
    std::string reportsDir;  // empty: no RTF reports
    std::string pdfDir;      // empty: no PDF reports
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

BatchOptions parseBatchOptions(int argc, char* argv[]);  // throws UsageError

std::string usageText();

}  // namespace cli
