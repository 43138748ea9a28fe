// From process start to the main window shown: the desktop program against a
// bare QMainWindow program, both started anew for every iteration, one after
// the other, so that both see the same machine. Each child prints the moment
// its window was first painted; the time counts from just before the spawn.
//
//   build/bench/app/startup_bench
//
// Reports the median start-up of both programs and their ratio (target: at
// most 1.3), and the same against a plain window with text, tables and
// controls (target: at most 1.1). Both run on the display when there is one (for a virtual one:
// xvfb-run -a build/bench/app/startup_bench), otherwise on the offscreen
// platform, where the bare window, which draws no text, is spared the font
// set-up that any window with text pays.
#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace {

long long monotonicNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Starts `program`, waits for it and returns the seconds from the spawn to
// the moment it reported its first paint.
double startUpSeconds(const char* program)
{
    int output[2];
    if (pipe(output) != 0)
        throw std::runtime_error("pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    char* const argv[] = {const_cast<char*>(program), nullptr};

    const long long started = monotonicNanoseconds();
    pid_t child = 0;
    const int spawned = posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    if (spawned != 0) {
        close(output[0]);
        throw std::runtime_error(std::string("cannot start ") + program);
    }
    std::string text;
    char buffer[256];
    for (ssize_t n; (n = read(output[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(output[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty())
        throw std::runtime_error(std::string(program) + " did not report its window");
    return static_cast<double>(std::stoll(text) - started) * 1e-9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Times the program and a yardstick program alternately and reports both
// medians and their ratio.
void startUpAgainst(benchmark::State& state, const char* yardstickProbe, const char* yardstickName)
{
    std::vector<double> yardstick, program;
    for (auto _ : state) {
        yardstick.push_back(startUpSeconds(yardstickProbe));
        program.push_back(startUpSeconds(FLOTATION_PROGRAM_PROBE));
        state.SetIterationTime(program.back());
    }
    state.counters[yardstickName] = median(yardstick) * 1e3;
    state.counters["program_ms"] = median(program) * 1e3;
    state.counters["ratio"] = median(program) / median(yardstick);
}

void StartUpAgainstBareWindow(benchmark::State& state)
{
    startUpAgainst(state, FLOTATION_BARE_PROBE, "bare_ms");
}
BENCHMARK(StartUpAgainstBareWindow)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

// The yardstick that pays for fonts, text layout and the same kinds of
// controls: what remains is the program's own start-up (target: at most 1.1).
void StartUpAgainstWindowWithText(benchmark::State& state)
{
    startUpAgainst(state, FLOTATION_TEXT_WINDOW_PROBE, "text_window_ms");
}
BENCHMARK(StartUpAgainstWindowWithText)
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", /*overwrite=*/0);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
