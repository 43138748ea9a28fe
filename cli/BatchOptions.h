#pragma once

#include "report/card/ProjectCard.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace cli {

struct BatchOptions {
    enum class Action { Check, PrintTemplate, PrintHelp };
    Action action = Action::Check;
    bool json = false;
    std::string inputPath;   // empty or "-": standard input
    std::string outputPath;  // empty or "-": standard output
    std::string sheetName;   // the sheet of an .xlsx input; empty: the first
    std::string schemesDir;  // empty: no pictures
    std::string chartsDir;   // empty: no charts
    std::string reportsDir;  // empty: no RTF reports
    std::string pdfDir;      // empty: no PDF reports
    // One report of the whole table, .rtf or .pdf; empty: none.
    std::string lineReportPath;
    // --stamp: the project card read from its file. The PDF reports are
    // stamped with it, and every report names the card's object, title,
    // organisation and developer.
    std::optional<reportcard::ProjectCard> stamp;
    // --with-scheme: each well's drawing appended to its reports.
    bool withScheme = false;
    // The design answers of every well (design/DesignAnalysis.h) as more
    // columns, and the density of the concrete ballast they are given for.
    bool design = false;
    double ballastDensity = 2400;  // kg/m³
    // --groundwater-elevation: the groundwater elevation of the whole line,
    // as typed (a number text); H0 = z_ground − it where a row gives neither
    // its own z_gw nor its H0. Empty: none.
    std::string groundwaterElevation;
};

class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws UsageError, also for a --stamp card that cannot be read.
BatchOptions parseBatchOptions(int argc, char* argv[]);

std::string usageText();

// True for a path that names an Excel workbook (.xlsx, any case).
bool isWorkbookPath(const std::string& path);
// True for a path that names a PDF file (.pdf, any case).
bool isPdfPath(const std::string& path);
// True for a path the line's report can be written to: .rtf or .pdf (any case).
bool isLineReportPath(const std::string& path);

}  // namespace cli
