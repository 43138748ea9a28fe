#pragma once

#include "files/AtomicOutputFile.h"
#include "welltable/OutputBuffer.h"

#include <optional>
#include <string>

namespace cli {

// Where the result table goes: standard output, or a file that appears only
// when complete (files/AtomicOutputFile.h: written through a link, straight
// into a pipe or a device). The buffer is declared after the file, so it is
// destroyed first and never writes into a file that has been closed;
// complete() empties the buffer and lets go of the stream before the file is
// put on disk.
class ResultOutput {
public:
    // Standard output for its names (namesStandardOutput). Throws
    // files::WriteError when the file cannot be created.
    explicit ResultOutput(const std::string& path);

    welltable::OutputBuffer& buffer() { return buffer_; }
    bool toStandardOutput() const { return !file_; }

    // Writes out the rest: standard output flushed, a file on disk under its
    // temporary name, not yet in place. Throws files::WriteError naming the
    // file and the reason (std::runtime_error for standard output).
    void complete();
    // complete(), unless done, then the file in place. Throws
    // files::WriteError.
    void commit();

private:
    std::optional<files::AtomicOutputFile> file_;
    welltable::OutputBuffer buffer_;
    bool completed_ = false;
};

}  // namespace cli
