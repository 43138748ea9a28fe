#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

// The few file calls that differ between POSIX systems and Windows, each
// behind one function. Paths are UTF-8 text everywhere in the program's
// Qt-free parts; these functions convert them for the system, so that
// Windows does not read them in its ANSI code page.
namespace files {

// UTF-8 text to the library's path type and back, explicitly.
std::filesystem::path pathOf(const std::string& utf8);
std::string utf8Of(const std::filesystem::path& path);

// The last part of `path` (UTF-8): the file's name with its extension.
std::string fileNameOf(const std::string& path);

// Removes the file at `path` (UTF-8), if it is there.
void removeFile(const std::string& path);

// Opens the file at `path` (UTF-8) for reading bytes; nullptr, errno set,
// when it cannot be opened.
std::FILE* openForReading(const std::string& path);

// Creates the file at `path` (UTF-8) for writing bytes, only if no file of
// that name exists, even when another process creates one at the same
// moment; nullptr, errno set (EEXIST when the name is taken), otherwise.
std::FILE* createNewFile(const std::string& path);

// Opens the pipe or character device at `path` (UTF-8) for writing, as it
// is: nothing is created or truncated. nullptr, errno set, when it cannot be
// opened or is no longer a pipe or a device (EINVAL).
std::FILE* openPipeOrDevice(const std::string& path);

// Gives the file `from` the name `target` in the same folder unless a file
// of that name exists; an existing file is never replaced, even by another
// process at the same moment. Returns 0 when done, EEXIST when `target` is
// taken, another errno value on failure (errno is set too).
int moveWithoutReplacing(const std::string& from, const std::string& target);

// Writes out the stream's buffer and asks the system to put the file on disk.
bool flushToDisk(std::FILE* stream);

// Gives the file open as `stream` the permissions of the file at `model`,
// and its owner and group where the system permits; nothing when `model`
// does not exist.
void copyPermissions(const std::string& model, std::FILE* stream);

// True when both names lead to the same file, also through a symbolic or
// hard link: the same device and file number (on Windows, the same volume
// and file id). False when either does not exist.
bool isSameFile(const std::string& first, const std::string& second);

// True when the program's standard input is the file at `path` (a
// redirection from it, "< path"); false for a pipe, a terminal, or a file
// that does not exist.
bool isStandardInputFile(const std::string& path);

}  // namespace files
