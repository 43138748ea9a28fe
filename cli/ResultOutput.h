#pragma once

#include "files/AtomicOutputFile.h"
#include "welltable/OutputBuffer.h"

#include <optional>
#include <string>

namespace cli {

// Where the result table goes: standard output, or a file that appears only
// when complete. The buffer is declared after the file, so it is destroyed
// first and never writes into a file that has been closed; finish() empties
// the buffer and lets go of the stream before the file is committed.
class ResultOutput {
public:
    // An empty path or "-" is standard output. Throws std::runtime_error when
    // the file cannot be created.
    explicit ResultOutput(const std::string& path);

    welltable::OutputBuffer& buffer() { return buffer_; }

    // Writes out the rest and, for a file, puts it in place. Throws
    // std::runtime_error when the text cannot be written.
    void finish();

private:
    std::optional<files::AtomicOutputFile> file_;
    welltable::OutputBuffer buffer_;
};

}  // namespace cli
