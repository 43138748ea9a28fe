// Times flotation-check end to end against awk on the same files:
//
//  - throughput: tables of 10,000 and 1,000,000 rows of varied wells, each
//    checked to CSV and to JSON Lines (output discarded), and awk counting
//    the fields of the same file; rows per second of elapsed and of CPU time
//    (user + system), and the peak memory of each process;
//  - design answers: for tables up to kMaxDesignRows rows, the same table
//    checked with --design, to CSV and to JSON Lines;
//  - workbooks: the same table as an Excel workbook (numbers in number
//    cells) checked to CSV, once with its texts in the cells as our results
//    workbook writes them and once as shared strings as Excel writes them
//    (the reader keeps those: the worst case for its memory), and the CSV
//    table checked to a results workbook;
//  - start-up: a table of nothing but its header, checked many times, and
//    awk on the same file: the fastest and the median elapsed time and the
//    peak memory.
//
//   batch_throughput PATH/TO/flotation-check [ROWS...]
//   batch_throughput --generate ROWS FILE      writes the table only (for profiling;
//                                              FILE.xlsx: as a workbook)
//
// Each timing is the best of a few runs, so a busy machine disturbs it less.

#include "bench/support/ChildRun.h"
#include "spreadsheet/ResultsWorkbook.h"

#include <minizip/zip.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr const char* kHeader = "name;soil;diameter;H;H0;m_dop\n";
constexpr const char* kAwkProgram = "{ n += NF } END { print n }";
// The design answers run the check a hundred times a row.
constexpr long kMaxDesignRows = 100'000;

std::string decimal(double value)
{
    std::string text = std::to_string(value);
    text.resize(text.find('.') + 3);
    text[text.find('.')] = ',';
    return text;
}

bool generate(const std::string& path, long rows)
{
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        std::perror(path.c_str());
        return false;
    }
    std::mt19937 random(42);
    std::uniform_real_distribution<double> height(1.5, 6.0);
    std::uniform_real_distribution<double> level(0.0, 1.4);
    const char* diameters[] = {"630", "800", "1000"};
    std::fputs(kHeader, f);
    for (long i = 0; i < rows; ++i) {
        std::fprintf(f, "К-%ld;песок;%s;%s;%s;%s\n", i + 1, diameters[random() % 3],
                     decimal(height(random)).c_str(), decimal(level(random)).c_str(),
                     random() % 2 ? "" : "50");
    }
    return std::fclose(f) == 0;
}

// The fields of one line of a generated table.
std::vector<std::string> fieldsOf(const std::string& line)
{
    std::vector<std::string> fields;
    size_t start = 0;
    for (bool more = true; more;) {
        const size_t end = line.find(';', start);
        more = end != std::string::npos;
        fields.push_back(line.substr(start, more ? end - start : std::string::npos));
        start = end + 1;
    }
    return fields;
}

// The number a field written with the decimal comma holds; nothing for a text.
std::optional<double> numberOf(const std::string& field)
{
    std::string dotted = field;
    std::replace(dotted.begin(), dotted.end(), ',', '.');
    double number = 0;
    const auto parsed = std::from_chars(dotted.data(), dotted.data() + dotted.size(), number);
    if (field.empty() || parsed.ec != std::errc() || parsed.ptr != dotted.data() + dotted.size())
        return std::nullopt;
    return number;
}

// The table at `csvPath` as a workbook of one sheet: its numbers (written
// with the decimal comma) in number cells, the rest as text cells. Written
// row by row: the benchmark's own memory, which its children start with,
// stays small.
bool writeWorkbook(const std::string& csvPath, const std::string& path)
{
    using spreadsheet::SheetCell;
    std::ifstream in(csvPath);
    std::optional<spreadsheet::ResultsWorkbook> workbook;
    try {
        for (std::string line; std::getline(in, line);) {
            std::vector<std::string> fields = fieldsOf(line);
            if (!workbook) {
                std::vector<spreadsheet::ResultsColumn> columns;
                for (std::string& field : fields)
                    columns.push_back({std::move(field), ""});
                workbook.emplace(path, "Колодцы", std::move(columns));
                continue;
            }
            std::vector<SheetCell> cells;
            for (std::string& field : fields) {
                if (field.empty())
                    cells.emplace_back();
                else if (const std::optional<double> number = numberOf(field))
                    cells.push_back(SheetCell::ofNumber(*number));
                else
                    cells.push_back(SheetCell::ofText(std::move(field)));
            }
            workbook->addRow(cells, false);
        }
        if (workbook)
            workbook->save();
    } catch (const spreadsheet::SpreadsheetError& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return false;
    }
    return workbook.has_value();
}

void addZipEntry(zipFile zip, const std::string& name, const std::string& text)
{
    zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                        Z_DEFAULT_COMPRESSION);
    zipWriteInFileInZip(zip, text.data(), static_cast<unsigned>(text.size()));
    zipCloseFileInZip(zip);
}

// The table at `csvPath` as Excel stores it: numbers in number cells and
// every text a shared string, named by its number. Each text cell gets a
// string of its own, in the order of the cells (Excel would share the
// repeated ones): the most the reader has to keep. Two passes over the
// table, the strings and then the sheet, so that the benchmark's own memory
// stays small.
bool writeSharedStringsWorkbook(const std::string& csvPath, const std::string& path)
{
    const std::string ns = R"( xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")"
                           R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    addZipEntry(zip, "[Content_Types].xml", "<Types/>");
    addZipEntry(zip, "xl/workbook.xml",
                "<workbook" + ns + R"(><sheets><sheet name="Колодцы" sheetId="1" r:id="rId1"/></sheets></workbook>)");
    addZipEntry(zip, "xl/_rels/workbook.xml.rels",
                R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/></Relationships>)");

    // Writes the entry `name` from the table, the XML of each line made by
    // `lineXml`, in pieces of about a megabyte.
    const auto writeEntry = [&](const char* name, const std::string& begin, const std::string& end,
                                const auto& lineXml) {
        zipOpenNewFileInZip(zip, name, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                            Z_DEFAULT_COMPRESSION);
        std::string xml = begin;
        std::ifstream in(csvPath);
        for (std::string line; std::getline(in, line);) {
            lineXml(fieldsOf(line), xml);
            if (xml.size() > (1 << 20)) {
                zipWriteInFileInZip(zip, xml.data(), static_cast<unsigned>(xml.size()));
                xml.clear();
            }
        }
        xml += end;
        zipWriteInFileInZip(zip, xml.data(), static_cast<unsigned>(xml.size()));
        zipCloseFileInZip(zip);
    };
    writeEntry("xl/sharedStrings.xml", "<sst>", "</sst>", [](const std::vector<std::string>& fields, std::string& xml) {
        for (const std::string& field : fields) {
            if (!field.empty() && !numberOf(field))
                xml += "<si><t>" + field + "</t></si>";
        }
    });
    long row = 0;
    long string = 0;
    writeEntry("xl/worksheets/sheet1.xml", "<worksheet" + ns + "><sheetData>", "</sheetData></worksheet>",
               [&](const std::vector<std::string>& fields, std::string& xml) {
                   xml += "<row r=\"" + std::to_string(++row) + "\">";
                   for (const std::string& field : fields) {
                       if (field.empty())
                           xml += "<c/>";
                       else if (const std::optional<double> number = numberOf(field))
                           xml += "<c><v>" + std::to_string(*number) + "</v></c>";
                       else
                           xml += "<c t=\"s\"><v>" + std::to_string(string++) + "</v></c>";
                   }
                   xml += "</row>";
               });
    return zipClose(zip, nullptr) == ZIP_OK;
}

bool endsWith(const std::string& text, const std::string& ending)
{
    return text.size() >= ending.size() && text.compare(text.size() - ending.size(), ending.size(), ending) == 0;
}

using benchsupport::runCommand;
using Run = benchsupport::ChildRun;

// The fastest of `attempts` runs (by elapsed time) with the largest peak
// memory seen; the exit status must be `expected` every time.
bool bestOf(const std::vector<std::string>& command, int attempts, int expected, Run& best)
{
    best = Run{1e9, 1e9, 0, 0};
    for (int attempt = 0; attempt < attempts; ++attempt) {
        const Run run = runCommand(command);
        if (run.status != expected) {
            std::fprintf(stderr, "%s exited with %d\n", command[0].c_str(), run.status);
            return false;
        }
        best.seconds = std::min(best.seconds, run.seconds);
        best.cpuSeconds = std::min(best.cpuSeconds, run.cpuSeconds);
        best.peakKilobytes = std::max(best.peakKilobytes, run.peakKilobytes);
    }
    return true;
}

void printRow(const char* what, long rows, const Run& run)
{
    std::printf("%-22s %9ld %9.3f %9.3f %12.0f %12.0f %10ld\n", what, rows, run.seconds,
                run.cpuSeconds, rows / run.seconds, rows / run.cpuSeconds, run.peakKilobytes);
}

struct StartUp {
    double fastest = 0;
    double median = 0;
    long peakKilobytes = 0;
};

bool timeStartUp(const std::vector<std::string>& command, int expected, StartUp& result)
{
    constexpr int kRuns = 41;
    std::vector<double> seconds;
    for (int i = 0; i < kRuns; ++i) {
        const Run run = runCommand(command);
        if (run.status != expected) {
            std::fprintf(stderr, "%s exited with %d\n", command[0].c_str(), run.status);
            return false;
        }
        seconds.push_back(run.seconds);
        result.peakKilobytes = std::max(result.peakKilobytes, run.peakKilobytes);
    }
    std::sort(seconds.begin(), seconds.end());
    result.fastest = seconds.front();
    result.median = seconds[seconds.size() / 2];
    return true;
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc == 4 && std::string(argv[1]) == "--generate") {
        const std::string path = argv[3];
        if (!endsWith(path, ".xlsx"))
            return generate(path, std::atol(argv[2])) ? 0 : 2;
        const std::string csv = path + ".csv";
        const bool written = generate(csv, std::atol(argv[2])) && writeWorkbook(csv, path);
        std::remove(csv.c_str());
        return written ? 0 : 2;
    }
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: %s PATH/TO/flotation-check [ROWS...]\n"
                     "       %s --generate ROWS FILE\n",
                     argv[0], argv[0]);
        return 2;
    }
    const std::string checker = argv[1];
    std::vector<long> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(std::atol(argv[i]));
    if (sizes.empty())
        sizes = {10'000, 1'000'000};

    char folder[] = "/tmp/flotation-bench-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("mkdtemp");
        return 2;
    }
    int result = 0;
    std::printf("Throughput (best of 3; rows/s of elapsed and of CPU time)\n");
    std::printf("%-22s %9s %9s %9s %12s %12s %10s\n", "", "rows", "seconds", "CPU s",
                "rows/s", "rows/CPU s", "peak kB");
    for (long rows : sizes) {
        const std::string input = std::string(folder) + "/wells-" + std::to_string(rows) + ".csv";
        Run csv, json, awk;
        if (!generate(input, rows) || !bestOf({checker, input}, 3, 0, csv) ||
            !bestOf({checker, "--json", input}, 3, 0, json) ||
            !bestOf({"awk", "-F;", kAwkProgram, input}, 3, 0, awk)) {
            result = 1;
            std::remove(input.c_str());
            break;
        }
        printRow("flotation-check", rows, csv);
        printRow("flotation-check --json", rows, json);
        printRow("awk (count fields)", rows, awk);
        std::printf("%-22s %9s %9.2f\n", "  CSV / awk time", "", csv.seconds / awk.seconds);
        if (rows <= kMaxDesignRows) {
            Run design, designJson;
            if (!bestOf({checker, "--design", input}, 3, 0, design) ||
                !bestOf({checker, "--design", "--json", input}, 3, 0, designJson)) {
                result = 1;
            } else {
                printRow("  --design", rows, design);
                printRow("  --design --json", rows, designJson);
            }
        }
        {
            const std::string workbook = std::string(folder) + "/wells.xlsx";
            const std::string shared = std::string(folder) + "/wells-shared.xlsx";
            const std::string results = std::string(folder) + "/results.xlsx";
            Run fromWorkbook, fromShared, toWorkbook;
            if (!writeWorkbook(input, workbook) || !writeSharedStringsWorkbook(input, shared) ||
                !bestOf({checker, workbook}, 3, 0, fromWorkbook) ||
                !bestOf({checker, shared}, 3, 0, fromShared) ||
                !bestOf({checker, "--out", results, input}, 3, 0, toWorkbook)) {
                result = 1;
            } else {
                printRow("  .xlsx in, CSV out", rows, fromWorkbook);
                printRow("  shared strings in", rows, fromShared);
                printRow("  CSV in, .xlsx out", rows, toWorkbook);
            }
            std::remove(workbook.c_str());
            std::remove(shared.c_str());
            std::remove(results.c_str());
        }
        std::remove(input.c_str());
    }

    // Start-up: a table of nothing but its header.
    const std::string empty = std::string(folder) + "/empty.csv";
    if (std::FILE* f = std::fopen(empty.c_str(), "w")) {
        std::fputs(kHeader, f);
        std::fclose(f);
        StartUp checkerStart, awkStart;
        if (timeStartUp({checker, empty}, 0, checkerStart) &&
            timeStartUp({"awk", "-F;", kAwkProgram, empty}, 0, awkStart)) {
            std::printf("\nStart-up on a table of only its header (41 runs)\n");
            std::printf("%-22s %12s %12s %10s\n", "", "fastest ms", "median ms", "peak kB");
            std::printf("%-22s %12.2f %12.2f %10ld\n", "flotation-check", checkerStart.fastest * 1e3,
                        checkerStart.median * 1e3, checkerStart.peakKilobytes);
            std::printf("%-22s %12.2f %12.2f %10ld\n", "awk", awkStart.fastest * 1e3,
                        awkStart.median * 1e3, awkStart.peakKilobytes);
            std::printf("%-22s %12.2f %12.2f\n", "  flotation-check / awk",
                        checkerStart.fastest / awkStart.fastest,
                        checkerStart.median / awkStart.median);
        } else {
            result = 1;
        }
        std::remove(empty.c_str());
    }
    rmdir(folder);
    return result;
}
