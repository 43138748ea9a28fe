#include "cli/FileSystemCalls.h"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>

#ifdef _WIN32
#include <filesystem>
#include <io.h>
#include <windows.h>
#else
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
std::wstring widePath(const std::string& path)
{
    return std::filesystem::path(std::u8string(path.begin(), path.end())).wstring();
}
#endif

}  // namespace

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

#else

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

#endif

}  // namespace cli::fsys
