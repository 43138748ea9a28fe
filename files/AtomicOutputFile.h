#pragma once

#include "files/OutputTargets.h"
#include "files/RemovedOnInterrupt.h"
#include "files/WriteError.h"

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
//
// What stands at the path decides how it is written (OutputTargets.h): a
// symbolic link is written through, its target replaced in the target's own
// folder; a pipe or a character device (a terminal, /dev/null) is written
// straight into, as it cannot be replaced; a folder or another special file
// is refused when the object is made.
class AtomicOutputFile {
public:
    // Who writes the text: the caller, into stream() or through write(), or a
    // library that opens temporaryPath() by name itself. For a pipe or a
    // device the latter writes into a temporary file of the system's
    // temporary folder, copied into the pipe on complete().
    enum class Writer { Stream, ByName };

    // Throws WriteError naming `path`.
    explicit AtomicOutputFile(std::string path, Writer writer = Writer::Stream);
    AtomicOutputFile(const AtomicOutputFile&) = delete;
    AtomicOutputFile& operator=(const AtomicOutputFile&) = delete;
    ~AtomicOutputFile();  // discards the temporary file unless committed

    std::FILE* stream() const { return stream_; }
    const std::string& path() const { return path_; }
    // Where a Writer::ByName library writes the text until commit().
    const std::string& temporaryPath() const { return temporaryPath_; }

    // Writes `bytes` to the stream; throws WriteError naming the file and the
    // system's reason (a full disk) when they cannot be written.
    void write(std::string_view bytes);

    // Writes out the rest and puts the text on disk, without putting the
    // file in place yet, so that a command with several outputs puts none
    // in place before all of them are written. A pipe or a device has had
    // everything by then. Throws WriteError; the temporary file is gone then.
    void complete();
    // complete(), unless done, then the file takes the target's place.
    // Throws WriteError.
    void commit();

private:
    void completeReplaced();
    void completeDirect();

    std::string path_;
    OutputTarget target_;
    Writer writer_;
    std::string temporaryPath_;
    std::FILE* stream_ = nullptr;
    std::unique_ptr<RemovedOnInterrupt> removedOnInterrupt_;
    bool completed_ = false;
};

// Writes `bytes` as the whole file at `path` through an AtomicOutputFile.
// Throws WriteError.
void writeFileAtomically(const std::string& path, std::string_view bytes);

}  // namespace files
