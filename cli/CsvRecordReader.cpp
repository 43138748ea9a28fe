#include "cli/CsvRecordReader.h"

#include <algorithm>
#include <array>

namespace cli {

namespace {
constexpr size_t kBufferSize = 1 << 20;

bool isBlankRecord(const CsvRecord& record)
{
    return record.fields.size() == 1 &&
           std::all_of(record.fields[0].begin(), record.fields[0].end(),
                       [](char c) { return c == ' ' || c == '\t'; });
}

bool endsQuotedField(int c) { return c == ';' || c == '\n' || c == '\r' || c == EOF; }

// The bytes the record reader decides on (`;`, `"`, CR, LF); every other
// byte belongs to the field being read.
constexpr std::array<bool, 256> kSpecialBytes = [] {
    std::array<bool, 256> special{};
    for (unsigned char c : {';', '"', '\r', '\n'})
        special[c] = true;
    return special;
}();
bool isSpecial(char c) { return kSpecialBytes[static_cast<unsigned char>(c)]; }
}  // namespace

CsvRecordReader::CsvRecordReader(std::FILE* input)
    : input_(input), buffer_(new char[kBufferSize])  // not zeroed: a short input touches little
{
}

CsvRecordReader::CsvRecordReader(std::string text) : input_(nullptr), atStart_(false)
{
    readAgain(std::move(text));
}

int CsvRecordReader::peek()
{
    if (replayPosition_ < replay_.size())
        return static_cast<unsigned char>(replay_[replayPosition_]);
    if (!input_)
        return EOF;
    if (position_ == length_) {
        length_ = std::fread(buffer_.get(), 1, kBufferSize, input_);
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
    if (replayPosition_ < replay_.size()) {
        if (++replayPosition_ == replay_.size()) {
            replay_ = std::string();
            replayPosition_ = 0;
        }
    } else if (c != EOF) {
        ++position_;
    }
    return c;
}

void CsvRecordReader::readAgain(std::string text)
{
    text.append(replay_, replayPosition_);
    replay_ = std::move(text);
    replayPosition_ = 0;
}

void CsvRecordReader::skipByteOrderMark()
{
    atStart_ = false;
    static const unsigned char bom[] = {0xEF, 0xBB, 0xBF};
    if (peek() == bom[0] && length_ - position_ >= 3 &&
        std::equal(bom, bom + 3, reinterpret_cast<const unsigned char*>(&buffer_[position_])))
        position_ += 3;
}

// Reads a quoted field after its opening quote. False when the quote does not
// close as a quoted field spanning lines must (see the class comment): then
// `field` holds the rest of the opening line as it stands, the lines after it
// are queued to be read again, and the record gets its error.
bool CsvRecordReader::readQuoted(std::string& field, CsvRecord& record)
{
    const long openingLine = line_;
    std::string consumed;  // the text after the quote as it stands, to read it again
    long lineBreaks = 0;
    for (int c = get(); c != EOF; c = get()) {
        consumed.push_back(static_cast<char>(c));
        if (c == '"') {
            if (peek() == '"') {
                consumed.push_back(static_cast<char>(get()));
                field.push_back('"');
                continue;
            }
            // Within one line a quote closes as it always did; past a line
            // break only a quote that really ends the field does.
            if (lineBreaks == 0 || endsQuotedField(peek()))
                return true;
            break;
        }
        if (c == '\n') {
            ++line_;
            ++lineBreaks;
        }
        if (lineBreaks > 0 && (lineBreaks > kMaxQuotedLines || consumed.size() > kMaxQuotedBytes))
            break;
        field.push_back(static_cast<char>(c));
    }

    const size_t lineEnd = consumed.find('\n');
    field = consumed.substr(0, lineEnd);
    if (!field.empty() && field.back() == '\r')
        field.pop_back();
    if (lineEnd != std::string::npos)
        readAgain(consumed.substr(lineEnd + 1));
    line_ = openingLine;
    // The message begins with the record's own line, as every row error
    // does; a quote opened on a later line of the record is named apart.
    const std::string where =
        openingLine == record.line
            ? std::string("кавычка")
            : "кавычка, открытая в строке " + std::to_string(openingLine) + ",";
    record.error = "строка " + std::to_string(record.line) + ": " + where +
                   " не закрыта (поле в кавычках должно кончаться кавычкой перед "
                   "разделителем или концом строки), следующие строки прочитаны как отдельные "
                   "записи";
    return false;
}

bool CsvRecordReader::next(CsvRecord& record)
{
    if (atStart_)
        skipByteOrderMark();
    std::string dropped;  // a field beyond the limit, read only to be counted
    for (;;) {
        if (peek() == EOF)
            return false;
        record.line = line_;
        record.fields.resize(1);
        record.fields[0].clear();
        record.fieldCount = 1;
        record.error.reset();
        for (;;) {
            const bool kept = record.fields.size() == record.fieldCount;
            std::string& field = kept ? record.fields.back() : dropped;
            // The bytes up to the next that needs a decision, straight from
            // the buffer.
            if (replayPosition_ == replay_.size() && position_ < length_) {
                const char* begin = buffer_.get() + position_;
                const char* end = buffer_.get() + length_;
                const char* plain = begin;
                while (plain != end && !isSpecial(*plain))
                    ++plain;
                if (plain != begin) {
                    field.append(begin, plain);
                    position_ += static_cast<size_t>(plain - begin);
                    continue;
                }
            }
            const int c = get();
            if (c == EOF || c == '\n')
                break;
            if (c == ';') {
                ++record.fieldCount;
                if (record.fields.size() < fieldLimit_)
                    record.fields.emplace_back();
                dropped.clear();
            } else if (c == '"' && field.empty()) {
                if (!readQuoted(field, record))
                    break;
            } else if (c == '\r' && (peek() == '\n' || peek() == EOF)) {
                // CR LF ends a line, and so does a CR that ends the input.
            } else {
                field.push_back(static_cast<char>(c));
            }
        }
        ++line_;
        if (record.error || !isBlankRecord(record))
            return true;
    }
}

}  // namespace cli
