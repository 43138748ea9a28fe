#include "cli/ProcessCalls.h"

#include "files/FileSystemCalls.h"

#include <cerrno>
#include <csignal>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <filesystem>
#include <io.h>
#include <windows.h>
#include <shellapi.h>
#else
#include <climits>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace cli {

#ifdef _WIN32

namespace {

constexpr DWORD kRunFailedStatus = 2;

std::wstring widePath(const std::string& path) { return files::pathOf(path).wstring(); }

std::string utf8OfWide(const wchar_t* text) { return files::utf8Of(std::filesystem::path(text)); }

}  // namespace

std::vector<std::string> utf8Arguments(int argc, char* argv[])
{
    int count = 0;
    wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    if (!wide || count != argc) {
        arguments.assign(argv, argv + argc);
    } else {
        for (int i = 0; i < count; ++i)
            arguments.push_back(utf8OfWide(wide[i]));
    }
    LocalFree(wide);
    return arguments;
}

void prepareStandardStreams()
{
    _setmode(_fileno(stdin), _O_BINARY);
    _setmode(_fileno(stdout), _O_BINARY);
    _setmode(_fileno(stderr), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);
}

bool isTerminal(std::FILE* stream) { return _isatty(_fileno(stream)) != 0; }

bool isSameTerminal(std::FILE* first, std::FILE* second)
{
    // A process has one console: two streams that are consoles share it.
    return isTerminal(first) && isTerminal(second);
}

std::string executablePath(const char* argv0)
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return argv0;
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return files::utf8Of(std::filesystem::path(path));
}

int runInPlace(const std::string& program, int argc, char* argv[])
{
    (void)argc;
    (void)argv;
    // This process's command line as it came, with the program name in front
    // replaced: the arguments reach the program exactly as they reached us.
    const std::wstring line = GetCommandLineW();
    size_t rest = 0;
    if (!line.empty() && line[0] == L'"') {
        rest = line.find(L'"', 1);
        rest = rest == std::wstring::npos ? line.size() : rest + 1;
    } else {
        while (rest < line.size() && line[rest] != L' ' && line[rest] != L'\t')
            ++rest;
    }
    const std::wstring programPath = widePath(program);
    std::wstring command = L"\"" + programPath + L"\"" + line.substr(rest);

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(programPath.c_str(), command.data(), nullptr, nullptr, TRUE, 0, nullptr,
                        nullptr, &startup, &process)) {
        errno = GetLastError() == ERROR_FILE_NOT_FOUND ? ENOENT : EIO;
        return -1;
    }
    // Ctrl+C reaches both programs; this one waits for the other to clean up
    // and end, and ends with its status.
    for (int signalNumber : {SIGINT, SIGBREAK})
        std::signal(signalNumber, SIG_IGN);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD status = kRunFailedStatus;
    GetExitCodeProcess(process.hProcess, &status);
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(status);
}

#else

std::vector<std::string> utf8Arguments(int argc, char* argv[])
{
    return std::vector<std::string>(argv, argv + argc);
}

void prepareStandardStreams() {}

bool isTerminal(std::FILE* stream) { return ::isatty(::fileno(stream)) == 1; }

bool isSameTerminal(std::FILE* first, std::FILE* second)
{
    struct stat one {}, other {};
    return isTerminal(first) && isTerminal(second) && ::fstat(::fileno(first), &one) == 0 &&
           ::fstat(::fileno(second), &other) == 0 && one.st_rdev == other.st_rdev;
}

std::string executablePath(const char* argv0)
{
#ifdef __linux__
    char path[PATH_MAX];
    const ssize_t length = ::readlink("/proc/self/exe", path, sizeof path);
    if (length > 0 && static_cast<size_t>(length) < sizeof path)
        return std::string(path, static_cast<size_t>(length));
#endif
    return argv0;
}

int runInPlace(const std::string& program, int argc, char* argv[])
{
    std::vector<char*> arguments(argv, argv + argc);
    arguments[0] = const_cast<char*>(program.c_str());
    arguments.push_back(nullptr);
    ::execv(program.c_str(), arguments.data());
    return -1;
}

#endif

}  // namespace cli
