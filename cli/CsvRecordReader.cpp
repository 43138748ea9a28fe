#include "cli/CsvRecordReader.h"

#include <algorithm>

namespace cli {

namespace {
constexpr size_t kBufferSize = 1 << 20;

bool isBlankRecord(const CsvRecord& record)
{
    return record.fields.size() == 1 &&
           std::all_of(record.fields[0].begin(), record.fields[0].end(),
                       [](char c) { return c == ' ' || c == '\t'; });
}
}  // namespace

CsvRecordReader::CsvRecordReader(std::FILE* input) : input_(input), buffer_(kBufferSize) {}

int CsvRecordReader::peek()
{
    if (position_ == length_) {
        length_ = std::fread(buffer_.data(), 1, buffer_.size(), input_);
        position_ = 0;
        if (length_ == 0) {
            failed_ = std::ferror(input_) != 0;
            return EOF;
        }
    }
    return static_cast<unsigned char>(buffer_[position_]);
}

int CsvRecordReader::get()
{
    const int c = peek();
    if (c != EOF)
        ++position_;
    return c;
}

void CsvRecordReader::readQuoted(std::string& field)
{
    for (int c = get(); c != EOF; c = get()) {
        if (c == '"') {
            if (peek() != '"')
                return;
            get();
        } else if (c == '\n') {
            ++line_;
        }
        field.push_back(static_cast<char>(c));
    }
}

bool CsvRecordReader::next(CsvRecord& record)
{
    if (atStart_) {
        atStart_ = false;
        static const unsigned char bom[] = {0xEF, 0xBB, 0xBF};
        if (peek() == bom[0] && length_ - position_ >= 3 &&
            std::equal(bom, bom + 3, reinterpret_cast<const unsigned char*>(&buffer_[position_])))
            position_ += 3;
    }
    for (;;) {
        if (peek() == EOF)
            return false;
        record.line = line_;
        record.fields.assign(1, std::string());
        int c;
        while ((c = get()) != EOF && c != '\n') {
            std::string& field = record.fields.back();
            if (c == ';')
                record.fields.emplace_back();
            else if (c == '"' && field.empty())
                readQuoted(field);
            else if (c != '\r' || peek() != '\n')
                field.push_back(static_cast<char>(c));
        }
        ++line_;
        if (!isBlankRecord(record))
            return true;
    }
}

}  // namespace cli
