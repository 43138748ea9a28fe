#pragma once

#include "text/TextEncoding.h"
#include "welltable/RecordSource.h"
#include "welltable/TableRecord.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace welltable {

// Reads the records of a text table one at a time from a stream, as ordinary
// CSV does: a field may be quoted with `"`, a doubled quote inside stands for
// one, and a quoted field may hold the separator and line breaks. LF, CR LF
// and a CR alone (as old Macintosh programs end lines) each end a line, and
// lines holding nothing but blanks are passed over.
//
// The table may come as any Windows program writes it:
//  - the encoding: UTF-8 with or without a byte order mark, UTF-16 with its
//    byte order mark (Excel's «Текст в Юникоде»), or windows-1251 (Russian
//    Excel's CSV), told from UTF-8 by text::guessUtf8OrWindows1251 on the
//    first lines that hold anything but ASCII. In a UTF-8 table a line that
//    is not valid UTF-8 is a record with an error naming its line, its bytes
//    replaced by U+FFFD; in a windows-1251 table a line that is valid UTF-8
//    (and not ASCII) is one too, kept as the UTF-8 it is rather than
//    decoded into «РљРѕР»». Every field handed on is valid UTF-8.
//  - the separator: `;` as Excel writes under a Russian locale, or else the
//    tab or the `,` when the first line has one of those and no `;` (then a
//    number with a decimal comma is quoted, as Excel does).
//
// A quoted field that runs past its line must look like one: it closes
// before the end of the input, within kMaxQuotedLines lines and
// kMaxQuotedBytes bytes, and its closing quote is followed by the separator
// or the end of a line. Otherwise the quote is taken for a stray one: the
// record ends with its opening line and carries an error, and the lines
// after it are read again as records of their own, so one typing slip costs
// one row, not the rest of the table. Memory stays bounded by the longest
// record and the field limit.
class CsvRecordReader : public RecordSource {
public:
    static constexpr long kMaxQuotedLines = 100;
    static constexpr size_t kMaxQuotedBytes = 64 * 1024;

    // Reads from `input`, which the caller closes after the reader is gone.
    explicit CsvRecordReader(std::FILE* input);
    // Reads a table already in memory, as its file's bytes.
    explicit CsvRecordReader(std::string bytes);

    bool next(TableRecord& record) override;
    void limitFields(size_t limit) override { fieldLimit_ = limit == 0 ? 1 : limit; }

    bool failed() const override { return failed_; }

    // What the reader took the table for, once the first record is read.
    text::Encoding encoding() const;
    char separator() const { return separator_; }

private:
    int get();
    int peek();
    bool fill();
    size_t readBytes(char* into, size_t size);
    void decide(std::string_view chunk, bool atEnd, bool valid);
    void chooseSeparator();
    bool readQuoted(std::string& field, TableRecord& record);
    void readAgain(std::string text);
    void markInvalidText(TableRecord& record) const;
    void decodeWindows1251(TableRecord& record) const;

    std::FILE* input_;           // nothing when the table came in memory
    std::string memory_;         // the table that came in memory
    size_t memoryPosition_ = 0;
    std::unique_ptr<char[]> raw_;  // bytes as read
    std::string decoded_;          // those bytes in UTF-8, when they need converting
    const char* data_ = nullptr;   // the text being read: raw_ or decoded_
    size_t position_ = 0;
    size_t length_ = 0;
    bool atEnd_ = false;
    bool started_ = false;
    // Nothing while every byte so far was ASCII: UTF-8 and windows-1251 read
    // it alike, and the first line with other bytes decides. UTF-16 is
    // converted piece by piece; windows-1251, which leaves every ASCII byte
    // as it is, record by record (windows1251_), so that a record can be
    // judged by its own bytes.
    std::optional<text::Utf8Decoder> decoder_;
    bool windows1251_ = false;
    bool encodingDecided_ = false;
    uint64_t pieces_ = 0;       // pieces of the input read so far
    bool pieceValid_ = true;    // the piece being read is valid UTF-8 throughout
    size_t cutStart_ = 0;       // bytes at its start that end a character of the piece before
    char separator_ = ';';
    std::array<bool, 256> special_{};  // the bytes the reader decides on
    std::string replay_;  // text already read that is read again before the input
    size_t replayPosition_ = 0;
    long line_ = 1;
    size_t fieldLimit_ = std::numeric_limits<size_t>::max();
    bool failed_ = false;
};

}  // namespace welltable
