#pragma once

#include <QString>

#include <stdexcept>

namespace rtf {

// Why a file could not be read as a document.
enum class ReadFailure {
    NotRtf,          // the bytes do not start as RTF
    NestingTooDeep,  // groups nested deeper than the reader follows
    NotText,         // neither RTF nor plain text in a known encoding
};

// A file the reader cannot load. `reason()` is the Russian text for the
// error box; `what()` carries the same text in UTF-8.
class ReadError : public std::runtime_error {
public:
    explicit ReadError(ReadFailure failure);

    ReadFailure failure() const noexcept { return failure_; }
    QString reason() const;

private:
    ReadFailure failure_;
};

}  // namespace rtf
