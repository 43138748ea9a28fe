#pragma once

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// The few file and process calls that differ between POSIX systems and
// Windows, each behind one function; everything else in the batch checker is
// portable C++.
namespace cli::fsys {

// Paths are UTF-8 text everywhere in the checker; these convert them to and
// from the library's path type explicitly, so that Windows does not read
// them in its ANSI code page.
std::filesystem::path pathOf(const std::string& utf8);
std::string utf8Of(const std::filesystem::path& path);

// Removes the file at `path` (UTF-8), if it is there.
void removeFile(const std::string& path);

// The program's arguments in UTF-8: argv itself on POSIX systems; on
// Windows, where argv is in the ANSI code page, the wide command line
// converted.
std::vector<std::string> utf8Arguments(int argc, char* argv[]);

// Makes the standard streams carry the bytes as they are and lets the console
// show the UTF-8 messages. Windows would otherwise turn every "\n" of the
// output into "\r\n" and show the Russian texts in the console's own code
// page; POSIX systems need nothing.
void prepareStandardStreams();

// Opens the file at `path` (UTF-8) for reading bytes; nullptr, errno set,
// when it cannot be opened.
std::FILE* openForReading(const std::string& path);

// Creates the file at `path` (UTF-8) for writing bytes, only if no file of
// that name exists, even when another process creates one at the same
// moment; nullptr, errno set (EEXIST when the name is taken), otherwise.
std::FILE* createNewFile(const std::string& path);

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

// The path of the running program (UTF-8); argv[0] where the system does not
// tell.
std::string executablePath(const char* argv0);

// Runs `program` with this process's arguments (its name replaced) in place
// of this process. POSIX: exec, which returns only on failure: -1, errno
// set. Windows: starts the program with this process's own command line and
// standard handles, waits for it and returns its exit status; -1, errno set,
// when it cannot be started.
int runInPlace(const std::string& program, int argc, char* argv[]);

// While it lives, the file at `path` is removed when the program is ended by
// SIGINT, SIGTERM or SIGHUP (on Windows, Ctrl+C and termination), after which
// the program ends as the signal would have ended it. A few such files may be
// registered at once; more are not removed.
class RemovedOnInterrupt {
public:
    explicit RemovedOnInterrupt(const std::string& path);
    ~RemovedOnInterrupt();
    RemovedOnInterrupt(const RemovedOnInterrupt&) = delete;
    RemovedOnInterrupt& operator=(const RemovedOnInterrupt&) = delete;

private:
    int slot_ = -1;
};

}  // namespace cli::fsys
