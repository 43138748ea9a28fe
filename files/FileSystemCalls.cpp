#include "files/FileSystemCalls.h"

#include <cerrno>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace files {

namespace {

#ifdef _WIN32
std::wstring widePath(const std::string& path) { return pathOf(path).wstring(); }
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

std::string fileNameOf(const std::string& path) { return utf8Of(pathOf(path).filename()); }

void removeFile(const std::string& path)
{
    std::error_code ignored;
    std::filesystem::remove(pathOf(path), ignored);
}

bool isSameFile(const std::string& first, const std::string& second)
{
    std::error_code ignored;
    return std::filesystem::equivalent(pathOf(first), pathOf(second), ignored);
}

#ifdef _WIN32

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

std::FILE* openPipeOrDevice(const std::string& path)
{
    const int descriptor = _wopen(widePath(path).c_str(), _O_WRONLY | _O_BINARY);
    if (descriptor < 0)
        return nullptr;
    struct _stat64 status {};
    const int kind = _fstat64(descriptor, &status) == 0 ? status.st_mode & _S_IFMT : _S_IFREG;
    if (kind == _S_IFREG || kind == _S_IFDIR) {
        _close(descriptor);
        errno = EINVAL;
        return nullptr;
    }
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

bool isStandardInputFile(const std::string& path)
{
    // Windows' stat has no file numbers: the volume and the file index of
    // both handles tell the same file.
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    if (input == INVALID_HANDLE_VALUE || input == nullptr || GetFileType(input) != FILE_TYPE_DISK)
        return false;
    BY_HANDLE_FILE_INFORMATION inputFile{}, namedFile{};
    if (!GetFileInformationByHandle(input, &inputFile))
        return false;
    const HANDLE file = CreateFileW(widePath(path).c_str(), 0,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                    OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    const bool known = GetFileInformationByHandle(file, &namedFile);
    CloseHandle(file);
    return known && inputFile.dwVolumeSerialNumber == namedFile.dwVolumeSerialNumber &&
           inputFile.nFileIndexHigh == namedFile.nFileIndexHigh &&
           inputFile.nFileIndexLow == namedFile.nFileIndexLow;
}

#else

std::FILE* openForReading(const std::string& path) { return std::fopen(path.c_str(), "rb"); }

std::FILE* createNewFile(const std::string& path)
{
    // "x": created only if no file has this name.
    return std::fopen(path.c_str(), "wbx");
}

std::FILE* openPipeOrDevice(const std::string& path)
{
    // Neither created nor truncated; a terminal opened so does not become the
    // program's controlling one.
    const int descriptor = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0)
        return nullptr;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !(S_ISFIFO(status.st_mode) || S_ISCHR(status.st_mode))) {
        ::close(descriptor);
        errno = EINVAL;
        return nullptr;
    }
    std::FILE* stream = ::fdopen(descriptor, "wb");
    if (!stream) {
        const int error = errno;
        ::close(descriptor);
        errno = error;
    }
    return stream;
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

bool isStandardInputFile(const std::string& path)
{
    struct stat input {}, named {};
    return ::fstat(STDIN_FILENO, &input) == 0 && S_ISREG(input.st_mode) &&
           ::stat(path.c_str(), &named) == 0 && input.st_dev == named.st_dev &&
           input.st_ino == named.st_ino;
}

#endif

}  // namespace files
