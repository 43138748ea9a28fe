#pragma once

#include <cstdio>
#include <string>
#include <vector>

namespace cli {

// One record of a `;`-separated file and the line it starts on.
struct CsvRecord {
    std::vector<std::string> fields;
    long line = 0;
};

// Reads `;`-separated records one at a time from a stream, as ordinary CSV
// does: a field may be quoted with `"`, a doubled quote inside stands for one,
// and a quoted field may hold `;` and line breaks. A UTF-8 byte order mark at
// the start is skipped, CR LF ends a line like LF, and lines holding nothing
// but blanks are passed over. Memory stays bounded by the longest record.
class CsvRecordReader {
public:
    explicit CsvRecordReader(std::FILE* input);

    // Fills `record` with the next record; false at the end of the input.
    bool next(CsvRecord& record);

    // True when reading stopped on an input error rather than the end.
    bool failed() const { return failed_; }

private:
    int get();
    int peek();
    void readQuoted(std::string& field);

    std::FILE* input_;
    std::vector<char> buffer_;
    size_t position_ = 0;
    size_t length_ = 0;
    long line_ = 1;
    bool atStart_ = true;
    bool failed_ = false;
};

}  // namespace cli
