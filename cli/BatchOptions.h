#pragma once

#include "report/card/ProjectCard.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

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
    std::string stampPath;  // the card's file; empty: none
    // --with-scheme: each well's drawing appended to its reports.
    bool withScheme = false;
    // The design answers of every well (design/DesignAnalysis.h) as more
    // columns, and the density of the concrete ballast they are given for.
    bool design = false;
    double ballastDensity = 2400;  // kg/m³
    // --groundwater-elevation: the groundwater elevation of the whole line,
    // as typed (a number text within kGroundwaterElevationRange); H0 =
    // z_ground − it where a row gives neither its own z_gw nor its H0.
    // Empty: none.
    std::string groundwaterElevation;
};

// The elevations a groundwater level can have on land, in metres: from below
// the lowest shore (the Dead Sea's, −430 m) to above the highest summit.
inline constexpr double kLowestGroundwaterElevation = -500;
inline constexpr double kHighestGroundwaterElevation = 9000;

// A command line that cannot be run: said with the usage text.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An input file named on the command line that cannot be used (the --stamp
// card): said alone, naming the file and what is wrong with it.
class InputFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Throws UsageError; InputFileError for a --stamp card that cannot be read.
BatchOptions parseBatchOptions(int argc, char* argv[]);

std::string usageText();

// True for a name of the standard input: empty, "-", or one of the names
// Unix systems give it as a file (/dev/stdin, /dev/fd/0, /proc/self/fd/0).
bool namesStandardInput(std::string_view path);
// The same for the standard output (/dev/stdout, /dev/fd/1,
// /proc/self/fd/1): a result written there goes into the stream itself, so
// that a redirection ("> file", ">> file", a pipe) takes it as it would any
// output.
bool namesStandardOutput(std::string_view path);

// True for a path that names an Excel workbook (.xlsx, any case).
bool isWorkbookPath(const std::string& path);
// True for a path that names a PDF file (.pdf, any case).
bool isPdfPath(const std::string& path);
// True for a path the line's report can be written to: .rtf or .pdf (any case).
bool isLineReportPath(const std::string& path);

}  // namespace cli
