#include "cli/FileSystemCalls.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <vector>

#ifdef _WIN32
#include <filesystem>
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#include <shellapi.h>
#else
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace cli::fsys {

namespace {

// The paths to remove on a signal, each copied once into memory of its own so
// the handler only reads a pointer and calls unlink, both safe in a handler.
constexpr int kInterruptSlots = 4;
std::array<std::atomic<char*>, kInterruptSlots> gInterruptPaths{};

void removeRegisteredFiles()
{
    for (auto& slot : gInterruptPaths) {
        if (const char* path = slot.load())
#ifdef _WIN32
            _unlink(path);
#else
            ::unlink(path);
#endif
    }
}

extern "C" void removeFilesAndEnd(int signalNumber)
{
    removeRegisteredFiles();
    std::signal(signalNumber, SIG_DFL);
    std::raise(signalNumber);
}

void installInterruptHandlers()
{
    static const bool installed = [] {
#ifdef _WIN32
        for (int signalNumber : {SIGINT, SIGTERM, SIGBREAK})
            std::signal(signalNumber, removeFilesAndEnd);
#else
        struct sigaction action {};
        action.sa_handler = removeFilesAndEnd;
        sigemptyset(&action.sa_mask);
        for (int signalNumber : {SIGINT, SIGTERM, SIGHUP}) {
            struct sigaction previous {};
            // A signal ignored by whoever started the program stays ignored.
            if (::sigaction(signalNumber, nullptr, &previous) == 0 &&
                previous.sa_handler != SIG_IGN)
                ::sigaction(signalNumber, &action, nullptr);
        }
#endif
        return true;
    }();
    (void)installed;
}

#ifdef _WIN32
constexpr DWORD kRunFailedStatus = 2;

std::wstring widePath(const std::string& path)
{
    return std::filesystem::path(std::u8string(path.begin(), path.end())).wstring();
}

std::string utf8OfWide(const wchar_t* text)
{
    const std::u8string utf8 = std::filesystem::path(text).u8string();
    return std::string(utf8.begin(), utf8.end());
}
#endif

}  // namespace

std::filesystem::path pathOf(const std::string& utf8)
{
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string utf8Of(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(text.begin(), text.end());
}

void removeFile(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::remove(pathOf(path), ignored);
}

RemovedOnInterrupt::RemovedOnInterrupt(const std::string& path)
{
    installInterruptHandlers();
    char* copy = new char[path.size() + 1];
    std::memcpy(copy, path.c_str(), path.size() + 1);
    for (int i = 0; i < kInterruptSlots; ++i) {
        char* empty = nullptr;
        if (gInterruptPaths[i].compare_exchange_strong(empty, copy)) {
            slot_ = i;
            return;
        }
    }
    delete[] copy;
}

RemovedOnInterrupt::~RemovedOnInterrupt()
{
    if (slot_ >= 0)
        delete[] gInterruptPaths[slot_].exchange(nullptr);
}

#ifdef _WIN32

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

std::FILE* openForReading(const std::string& path)
{
    return _wfopen(widePath(path).c_str(), L"rb");
}

std::FILE* createNewFile(const std::string& path)
{
    // The C runtime's fopen knows no "x"; an exclusive open does the same.
    const int descriptor = _wopen(widePath(path).c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY,
                                  _S_IREAD | _S_IWRITE);
    if (descriptor < 0)
        return nullptr;
    std::FILE* stream = _fdopen(descriptor, "wb");
    if (!stream)
        _close(descriptor);
    return stream;
}

int moveWithoutReplacing(const std::string& from, const std::string& target)
{
    // Without MOVEFILE_REPLACE_EXISTING the move fails when the name is taken.
    if (MoveFileExW(widePath(from).c_str(), widePath(target).c_str(), MOVEFILE_WRITE_THROUGH))
        return 0;
    const DWORD error = GetLastError();
    errno = error == ERROR_ALREADY_EXISTS || error == ERROR_FILE_EXISTS ? EEXIST : EIO;
    return errno;
}

bool flushToDisk(std::FILE* stream)
{
    return std::fflush(stream) == 0 && _commit(_fileno(stream)) == 0;
}

void copyPermissions(const std::string& model, std::FILE* stream)
{
    // Windows keeps only the read-only attribute, which a file being replaced
    // cannot have; there is nothing to carry over.
    (void)model;
    (void)stream;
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
    const std::u8string text = std::filesystem::path(path).u8string();
    return std::string(text.begin(), text.end());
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

void prepareStandardStreams() {}

std::vector<std::string> utf8Arguments(int argc, char* argv[])
{
    return std::vector<std::string>(argv, argv + argc);
}

std::FILE* openForReading(const std::string& path) { return std::fopen(path.c_str(), "rb"); }

std::FILE* createNewFile(const std::string& path)
{
    // "x": created only if no file has this name.
    return std::fopen(path.c_str(), "wbx");
}

int moveWithoutReplacing(const std::string& from, const std::string& target)
{
    // A hard link is made only under a free name; the temporary name is
    // dropped afterwards.
    if (::link(from.c_str(), target.c_str()) == 0) {
        ::unlink(from.c_str());
        return 0;
    }
    if (errno == EEXIST)
        return EEXIST;
#ifdef __linux__
    // File systems without hard links (FAT, some network shares) can still
    // rename without replacing.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0)
        return 0;
#endif
    return errno;
}

bool flushToDisk(std::FILE* stream)
{
    return std::fflush(stream) == 0 && ::fsync(::fileno(stream)) == 0;
}

void copyPermissions(const std::string& model, std::FILE* stream)
{
    struct stat status {};
    if (::stat(model.c_str(), &status) != 0)
        return;
    const int fd = ::fileno(stream);
    // Only root may give a file away; then the owner is kept too. For anyone
    // else the group is kept where the user belongs to it.
    if (::fchown(fd, status.st_uid, status.st_gid) != 0 &&
        ::fchown(fd, static_cast<uid_t>(-1), status.st_gid) != 0) {
        // The new file keeps the user's own group.
    }
    ::fchmod(fd, status.st_mode & 07777);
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

}  // namespace cli::fsys
