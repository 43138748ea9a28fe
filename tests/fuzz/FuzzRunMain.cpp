// Runs a libFuzzer target (LLVMFuzzerTestOneInput) without libFuzzer, as the
// test suite can afford with the project's own compiler: every seed given on
// the command line (files, or folders of them), then `--runs N` inputs made
// from the seeds by small mutations drawn from a fixed random seed, so that
// every run tries the same inputs and a failure is found again. The target
// checks its own promises and aborts on a finding; the input at fault is
// written to `--keep FILE` as the process dies of the signal, to become a
// regression fixture. The deep search stays with libFuzzer (scripts/fuzz).
// POSIX only, as the targets are (they read memory through fmemopen).
//   fuzz_run --runs N [--max-len BYTES] [--keep FILE] SEED...
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

struct Options {
    long runs = 1000;
    size_t maxLength = 64 * 1024;
    std::string keep;
    std::vector<fs::path> seeds;
};

std::string fileBytes(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> readSeeds(const std::vector<fs::path>& paths)
{
    std::vector<fs::path> files;
    for (const fs::path& path : paths) {
        if (!fs::is_directory(path)) {
            files.push_back(path);
            continue;
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(path)) {
            if (entry.is_regular_file())
                files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    std::vector<std::string> seeds;
    for (const fs::path& file : files)
        seeds.push_back(fileBytes(file));
    return seeds;
}

// Bytes that mean something to the readers fuzzed: markup, separators,
// line ends, the lead bytes of UTF-8 and windows-1251 letters.
constexpr std::string_view kTelling("\0\n\r\t \"';,.=<>/&#[]{}\\\x80\xA0\xC2\xD0\xE0\xED\xEF\xF0\xFF", 31);

// `input` changed in one to four places: a bit flipped, a byte set, bytes
// inserted or erased, a stretch repeated (which nests and lengthens), or
// the rest taken from another seed.
std::string mutated(std::string input, const std::vector<std::string>& seeds, std::mt19937_64& random)
{
    const auto below = [&random](size_t bound) { return bound == 0 ? 0 : random() % bound; };
    const auto byte = [&] {
        return random() % 2 ? kTelling[below(kTelling.size())] : static_cast<char>(random());
    };
    for (int changes = 1 + static_cast<int>(below(4)); changes > 0; --changes) {
        const size_t at = below(input.size() + 1);
        switch (below(6)) {
        case 0:
            if (at < input.size())
                input[at] = static_cast<char>(input[at] ^ (1 << below(8)));
            break;
        case 1:
            if (at < input.size())
                input[at] = byte();
            break;
        case 2:
            for (size_t n = 1 + below(8); n > 0; --n)
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), byte());
            break;
        case 3:
            input.erase(at, 1 + below(16));
            break;
        case 4: {
            const size_t from = below(input.size());
            const std::string stretch = input.substr(from, 1 + below(256));
            for (size_t n = 1 + below(8); n > 0; --n)
                input.insert(at, stretch);
            break;
        }
        default: {
            const std::string& other = seeds[below(seeds.size())];
            input.replace(at, std::string::npos, other.substr(below(other.size())));
            break;
        }
        }
    }
    return input;
}

// The input being tried and where it is kept should the target die of it:
// what the signal handler reads, with the calls a handler may make.
const char* gKeep = nullptr;
const std::string* gInput = nullptr;

extern "C" void keepInputAndDie(int signal)
{
    if (gKeep && gInput) {
        const int file = ::open(gKeep, O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (file >= 0) {
            [[maybe_unused]] const ssize_t written = ::write(file, gInput->data(), gInput->size());
            ::close(file);
        }
    }
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

void run(const std::string& input)
{
    gInput = &input;
    LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(input.data()), input.size());
    gInput = nullptr;
}

}  // namespace

int main(int argc, char* argv[])
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--runs" && i + 1 < argc)
            options.runs = std::atol(argv[++i]);
        else if (argument == "--max-len" && i + 1 < argc)
            options.maxLength = static_cast<size_t>(std::atol(argv[++i]));
        else if (argument == "--keep" && i + 1 < argc)
            options.keep = argv[++i];
        else
            options.seeds.emplace_back(argument);
    }
    const std::vector<std::string> seeds = readSeeds(options.seeds);
    if (seeds.empty()) {
        std::fprintf(stderr, "fuzz run: no seeds\n");
        return 2;
    }
    if (!options.keep.empty()) {
        gKeep = options.keep.c_str();
        for (const int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL})
            std::signal(signal, keepInputAndDie);
    }
    for (const std::string& seed : seeds)
        run(seed);
    // Half the inputs change the one before again, so that changes pile up
    // as libFuzzer's do on the inputs it keeps.
    std::mt19937_64 random(20241218);
    std::string input = seeds.front();
    for (long i = 0; i < options.runs; ++i) {
        input = mutated(random() % 2 ? std::move(input) : seeds[random() % seeds.size()], seeds, random);
        input.resize(std::min(input.size(), options.maxLength));
        run(input);
    }
    std::printf("fuzz run: %zu seeds and %ld mutated inputs passed\n", seeds.size(), options.runs);
    return 0;
}
