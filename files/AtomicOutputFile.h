#pragma once

#include "files/RemovedOnInterrupt.h"

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace files {

// An output file that appears only when it is complete: the text goes to a
// temporary file beside it (see TemporaryFiles.h), which replaces the target
// on commit. An existing file is never left half-written and keeps its
// permissions (and owner where permitted). The temporary file is removed when
// the object is dropped uncommitted, and when SIGINT, SIGTERM or SIGHUP ends
// the program.
class AtomicOutputFile {
public:
    explicit AtomicOutputFile(std::string path);  // throws std::runtime_error
    AtomicOutputFile(const AtomicOutputFile&) = delete;
    AtomicOutputFile& operator=(const AtomicOutputFile&) = delete;
    ~AtomicOutputFile();  // discards the temporary file unless committed

    std::FILE* stream() const { return stream_; }
    const std::string& path() const { return path_; }
    // Where the text goes until commit(), for a writer that opens the file
    // by name itself (the stream may then be left unused).
    const std::string& temporaryPath() const { return temporaryPath_; }

    // Writes `bytes` to the stream; throws std::runtime_error naming the file
    // and the system's reason (a full disk) when they cannot be written.
    void write(std::string_view bytes);
    void commit();  // throws std::runtime_error

private:
    std::string path_;
    std::string temporaryPath_;
    std::FILE* stream_ = nullptr;
    std::unique_ptr<RemovedOnInterrupt> removedOnInterrupt_;
};

// Writes `bytes` as the whole file at `path` through an AtomicOutputFile.
// Throws std::runtime_error.
void writeFileAtomically(const std::string& path, std::string_view bytes);

// The message of a file that could not be written: "не удалось записать
// файл «path»: reason".
std::string writeFailure(const std::string& path, const std::string& reason);

}  // namespace files
