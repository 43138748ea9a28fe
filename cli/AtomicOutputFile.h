#pragma once

#include "cli/FileSystemCalls.h"

#include <cstdio>
#include <memory>
#include <string>

namespace cli {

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
    void commit();  // throws std::runtime_error

private:
    std::string path_;
    std::string temporaryPath_;
    std::FILE* stream_ = nullptr;
    std::unique_ptr<fsys::RemovedOnInterrupt> removedOnInterrupt_;
};

}  // namespace cli
