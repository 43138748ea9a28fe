#pragma once

#include "cli/RecordSource.h"

#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace cli {

// One record of a `;`-separated file and the line it starts on.
struct CsvRecord {
    std::vector<std::string> fields;  // the first fields, at most the reader's field limit
    size_t fieldCount = 0;            // all fields of the record, kept or not
    long line = 0;
    // Why the record could not be read as written (an unterminated quote),
    // starting with "строка N: "; nothing when it was read well.
    std::optional<std::string> error;
};

// Reads `;`-separated records one at a time from a stream, as ordinary CSV
// does: a field may be quoted with `"`, a doubled quote inside stands for one,
// and a quoted field may hold `;` and line breaks. A UTF-8 byte order mark at
// the start is skipped, CR LF ends a line like LF (and so does a lone CR at
// the very end), and lines holding nothing but blanks are passed over.
//
// A quoted field that runs past its line must look like one: it closes
// before the end of the input, within kMaxQuotedLines lines and
// kMaxQuotedBytes bytes, and its closing quote is followed by `;` or the end
// of a line. Otherwise the quote is taken for a stray one: the record ends
// with its opening line and carries an error, and the lines after it are read
// again as records of their own, so one typing slip costs one row, not the
// rest of the table. Memory stays bounded by the longest record and the
// field limit.
class CsvRecordReader : public RecordSource {
public:
    static constexpr long kMaxQuotedLines = 100;
    static constexpr size_t kMaxQuotedBytes = 64 * 1024;

    explicit CsvRecordReader(std::FILE* input);
    // Reads the records of a text already in memory (without a byte order
    // mark): a table decoded from another encoding, or one that did not come
    // from a file.
    explicit CsvRecordReader(std::string text);

    // Fills `record` with the next record; false at the end of the input.
    bool next(CsvRecord& record) override;

    // Keeps at most `limit` fields of each following record; the rest are
    // only counted in fieldCount.
    void limitFields(size_t limit) override { fieldLimit_ = limit == 0 ? 1 : limit; }

    // True when reading stopped on an input error rather than the end.
    bool failed() const { return failed_; }

private:
    int get();
    int peek();
    void skipByteOrderMark();
    bool readQuoted(std::string& field, CsvRecord& record);
    void readAgain(std::string text);

    std::FILE* input_;  // nothing when the records come from a text
    std::unique_ptr<char[]> buffer_;
    size_t position_ = 0;
    size_t length_ = 0;
    std::string replay_;  // text already read that is read again before the input
    size_t replayPosition_ = 0;
    long line_ = 1;
    size_t fieldLimit_ = std::numeric_limits<size_t>::max();
    bool atStart_ = true;
    bool failed_ = false;
};

}  // namespace cli
