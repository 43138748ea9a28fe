#pragma once

#include <QString>

#include <stdexcept>

namespace rtf {

// Why a file could not be read as a document.
enum class ReadFailure {
    NotRtf,          // the bytes do not start as RTF
    NestingTooDeep,  // groups nested deeper than the reader follows
    NotText,         // neither RTF nor plain text in a known encoding
    TooManyParagraphs,  // more paragraphs than the read allows (ReadLimits)
    TooManyFonts,       // more font table entries than the read allows
};

// A file the reader cannot load. `reason()` is the Russian text for the
// error box; `what()` carries the same text in UTF-8.
class ReadError : public std::runtime_error {
public:
    // `limit` is the bound a TooMany… failure went past; the reason names it.
    explicit ReadError(ReadFailure failure, qsizetype limit = 0);

    ReadFailure failure() const noexcept { return failure_; }
    qsizetype limit() const noexcept { return limit_; }
    QString reason() const;

private:
    ReadFailure failure_;
    qsizetype limit_;
};

}  // namespace rtf
