// Times flotation-check end to end: generates tables of 10,000 and 1,000,000
// rows of varied wells, runs the checker on each with its output discarded,
// and reports rows per second and the peak memory of the checker process.
//
//   batch_throughput PATH/TO/flotation-check [ROWS...]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

std::string decimal(double value)
{
    std::string text = std::to_string(value);
    text.resize(text.find('.') + 3);
    text[text.find('.')] = ',';
    return text;
}

void generate(const std::string& path, long rows)
{
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (!f) {
        std::perror(path.c_str());
        std::exit(2);
    }
    std::mt19937 random(42);
    std::uniform_real_distribution<double> height(1.5, 6.0);
    std::uniform_real_distribution<double> level(0.0, 1.4);
    const char* diameters[] = {"630", "800", "1000"};
    std::fputs("name;soil;diameter;H;H0;m_dop\n", f);
    for (long i = 0; i < rows; ++i) {
        std::fprintf(f, "К-%ld;песок;%s;%s;%s;%s\n", i + 1, diameters[random() % 3],
                     decimal(height(random)).c_str(), decimal(level(random)).c_str(),
                     random() % 2 ? "" : "50");
    }
    std::fclose(f);
}

struct Run {
    double seconds;
    long peakKilobytes;
    int status;
};

Run runChecker(const std::string& checker, const std::string& input)
{
    const auto start = std::chrono::steady_clock::now();
    std::fflush(stdout);
    const pid_t pid = fork();
    if (pid == 0) {
        std::freopen("/dev/null", "w", stdout);
        execl(checker.c_str(), checker.c_str(), input.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return {seconds, usage.ru_maxrss, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PATH/TO/flotation-check [ROWS...]\n", argv[0]);
        return 2;
    }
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
    std::printf("%12s %10s %14s %12s\n", "rows", "seconds", "rows/second", "peak RSS kB");
    for (long rows : sizes) {
        const std::string input = std::string(folder) + "/wells-" + std::to_string(rows) + ".csv";
        generate(input, rows);
        Run best{1e9, 0, 0};
        for (int attempt = 0; attempt < 3; ++attempt) {
            const Run run = runChecker(argv[1], input);
            if (run.status != 0) {
                std::fprintf(stderr, "flotation-check exited with %d\n", run.status);
                return 1;
            }
            if (run.seconds < best.seconds)
                best = run;
        }
        std::printf("%12ld %10.3f %14.0f %12ld\n", rows, best.seconds, rows / best.seconds,
                    best.peakKilobytes);
        std::remove(input.c_str());
    }
    rmdir(folder);
    return 0;
}
