#pragma once

#include <QSize>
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
    Truncated,          // the file ends inside the document's groups
    PictureMemory,      // a picture past the memory for the document's pictures
};

// A picture a document may not hold: its place among the document's
// pictures, counted from 1, and its size in pixels.
struct RefusedPicture {
    int number = 0;
    QSize size;
};

// A file the reader cannot load. `reason()` is the Russian text for the
// error box; `what()` carries the same text in UTF-8.
class ReadError : public std::runtime_error {
public:
    // `limit` is the bound a TooMany… failure went past; the reason names it.
    explicit ReadError(ReadFailure failure, qsizetype limit = 0);
    // A PictureMemory failure: the picture and the memory, in bytes, the
    // pictures of one document may take.
    ReadError(const RefusedPicture& picture, qsizetype limit);

    ReadFailure failure() const noexcept { return failure_; }
    qsizetype limit() const noexcept { return limit_; }
    QString reason() const;

private:
    ReadFailure failure_;
    qsizetype limit_;
    RefusedPicture picture_;
};

}  // namespace rtf
