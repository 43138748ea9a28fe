// Times the line's report end to end: flotation-check --line-report writing
// the RTF and the PDF of generated lines of wells, each in a process of its
// own, so that its peak memory is the report's. Prints the elapsed and the
// CPU time (user + system, which a busy machine disturbs less), the CPU time
// per well (flat when the time is linear in the wells) and the peak memory;
// every run must succeed.
//
//   QT_QPA_PLATFORM=offscreen line_report_bench PATH/TO/flotation-check [WELLS...]
//
// Without WELLS: 100, 1,000 and 10,000 wells.

#include "bench/support/ChildRun.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// A line of `wells` wells of a few sizes and levels, a third of them
// failing the check, so that every zone of the report is written.
bool writeLine(const std::string& path, long wells)
{
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        std::perror(path.c_str());
        return false;
    }
    const char* diameters[] = {"630", "800", "1000"};
    const char* levels[] = {"0,2", "0,35", "1,5"};
    std::fputs("name;soil;diameter;H;H0;m_dop\n", f);
    for (long i = 0; i < wells; ++i)
        std::fprintf(f, "К-%ld;песок;%s;%ld,5;%s;%s\n", i + 1, diameters[i % 3], 2 + i % 4,
                     levels[(i / 3) % 3], i % 2 ? "" : "50");
    return std::fclose(f) == 0;
}

using benchsupport::runCommand;
using Run = benchsupport::ChildRun;

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PATH/TO/flotation-check [WELLS...]\n", argv[0]);
        return 2;
    }
    const std::string checker = argv[1];
    std::vector<long> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(std::atol(argv[i]));
    if (sizes.empty())
        sizes = {100, 1'000, 10'000};

    char folder[] = "/tmp/flotation-line-report-XXXXXX";
    if (!mkdtemp(folder)) {
        std::perror("mkdtemp");
        return 2;
    }
    const std::string base = folder;
    int result = 0;
    std::printf("%-6s %9s %10s %10s %16s %10s\n", "report", "wells", "seconds", "CPU s",
                "CPU ms per well", "peak kB");
    for (long wells : sizes) {
        const std::string line = base + "/line-" + std::to_string(wells) + ".csv";
        if (!writeLine(line, wells)) {
            result = 1;
            break;
        }
        for (const char* format : {"rtf", "pdf"}) {
            const std::string report = base + "/line." + format;
            const Run run = runCommand({checker, "--line-report", report, line});
            std::remove(report.c_str());
            if (run.status != 0) {
                std::fprintf(stderr, "%s --line-report %s failed\n", checker.c_str(), format);
                result = 1;
                continue;
            }
            std::printf("%-6s %9ld %10.2f %10.2f %16.2f %10ld\n", format, wells, run.seconds,
                        run.cpuSeconds, 1000 * run.cpuSeconds / static_cast<double>(wells),
                        run.peakKilobytes);
        }
        std::remove(line.c_str());
    }
    rmdir(folder);
    return result;
}
