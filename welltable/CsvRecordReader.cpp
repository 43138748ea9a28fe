#include "welltable/CsvRecordReader.h"

#include "calc/Blanks.h"
#include "text/Lines.h"
#include "text/Utf8.h"
#include "welltable/TableFiles.h"

#include <algorithm>
#include <cstring>

namespace welltable {

namespace {

constexpr size_t kBufferSize = 1 << 20;

// How every zip archive starts, an Excel workbook among them.
constexpr std::string_view kZipSignature = "PK\x03\x04";

bool isBlankRecord(const TableRecord& record)
{
    return record.fields.size() == 1 &&
           std::all_of(record.fields[0].begin(), record.fields[0].end(),
                       [](char c) { return c == ' ' || c == '\t'; });
}

bool endsQuotedField(int c, char separator)
{
    return c == separator || c == '\n' || c == '\r' || c == EOF;
}

// `chunk` without a UTF-8 sequence cut short at its end, so that a line
// broken off by the end of a piece of input is judged by what it holds.
std::string_view withoutCutSequence(std::string_view chunk)
{
    for (size_t back = 1; back <= 3 && back <= chunk.size(); ++back) {
        const auto byte = static_cast<unsigned char>(chunk[chunk.size() - back]);
        if ((byte & 0xC0) == 0x80)
            continue;  // a continuation byte: look further back for the lead
        if (byte >= 0xC0 && text::utf8SequenceLength(chunk, chunk.size() - back) == 0)
            return chunk.substr(0, chunk.size() - back);
        break;
    }
    return chunk;
}

// How many bytes at the start of `chunk` continue a character begun in the
// piece before.
size_t cutCharacterStart(std::string_view chunk)
{
    size_t start = 0;
    while (start < 3 && start < chunk.size() && (static_cast<unsigned char>(chunk[start]) & 0xC0) == 0x80)
        ++start;
    return start;
}

}  // namespace

CsvRecordReader::CsvRecordReader(std::FILE* input)
    : input_(input), raw_(new char[kBufferSize])  // not zeroed: a short input touches little
{
}

CsvRecordReader::CsvRecordReader(std::string bytes)
    : input_(nullptr), memory_(std::move(bytes)), raw_(new char[std::min(kBufferSize, memory_.size() + 1)])
{
}

text::Encoding CsvRecordReader::encoding() const
{
    if (windows1251_)
        return text::Encoding::Windows1251;
    return decoder_ ? decoder_->encoding() : text::Encoding::Utf8;
}

size_t CsvRecordReader::readBytes(char* into, size_t size)
{
    if (input_)
        return std::fread(into, 1, size, input_);
    const size_t count = std::min(size, memory_.size() - memoryPosition_);
    std::memcpy(into, memory_.data() + memoryPosition_, count);
    memoryPosition_ += count;
    return count;
}

// The next piece of the input as UTF-8 text in data_; false at its end.
bool CsvRecordReader::fill()
{
    const size_t capacity = input_ ? kBufferSize : std::min(kBufferSize, memory_.size() + 1);
    while (!atEnd_) {
        const size_t count = readBytes(raw_.get(), capacity);
        // fread gives less than asked only at the end of the input (or on
        // an error, which ends it too).
        atEnd_ = count < capacity;
        if (atEnd_ && input_)
            failed_ = std::ferror(input_) != 0;
        std::string_view chunk(raw_.get(), count);
        if (!started_) {
            started_ = true;
            // Its bytes would only come back as a header of gibberish.
            if (chunk.starts_with(kZipSignature))
                throw TableError("это книга Excel (.xlsx) или другой архив ZIP, а не текстовая "
                                 "таблица: книгу нужно дать файлом с расширением .xlsx");
            if (const std::optional<text::ByteOrderMark> mark = text::byteOrderMark(chunk)) {
                chunk.remove_prefix(mark->length);
                encodingDecided_ = true;
                if (mark->encoding != text::Encoding::Utf8)
                    decoder_.emplace(mark->encoding);
            }
        }
        // One check of the whole piece spares a check of every field: only
        // a record of a piece that holds broken text, or that runs over from
        // another piece, is looked at field by field. The bytes of a
        // character cut at either end of the piece belong to such a record.
        cutStart_ = pieces_ == 0 ? 0 : cutCharacterStart(chunk);
        const std::string_view whole = chunk.substr(cutStart_);
        const bool valid = text::isValidUtf8(atEnd_ ? whole : withoutCutSequence(whole));
        if (!encodingDecided_ && text::hasNonAscii(chunk))
            decide(chunk, atEnd_, valid);
        if (decoder_) {
            decoded_.clear();
            decoder_->decode(chunk, decoded_);
            if (atEnd_)
                decoder_->finish(decoded_);
            data_ = decoded_.data();
            length_ = decoded_.size();
            cutStart_ = 0;
        } else {
            data_ = chunk.data();
            length_ = chunk.size();
        }
        position_ = 0;
        ++pieces_;
        pieceValid_ = decoder_ || valid;  // converted text is valid by construction
        if (length_ > 0)
            return true;
    }
    return false;
}

// Everything read so far was ASCII; `chunk` holds more. Its lines tell
// UTF-8 from windows-1251, unless the only such line is still cut short.
// A piece that is UTF-8 throughout (`valid`) needs no counting of lines.
void CsvRecordReader::decide(std::string_view chunk, bool atEnd, bool valid)
{
    const std::string_view sample = atEnd ? chunk : withoutCutSequence(chunk);
    if (valid) {
        encodingDecided_ = text::hasNonAscii(sample);
        return;
    }
    const std::optional<text::Encoding> guess = text::guessUtf8OrWindows1251(sample, true);
    if (!guess)
        return;
    encodingDecided_ = true;
    windows1251_ = *guess == text::Encoding::Windows1251;
}

// The separator of the table: `;`, unless its first line holds none but a
// tab or a `,`.
void CsvRecordReader::chooseSeparator()
{
    const std::string_view text(data_ + position_, length_ - position_);
    const std::string_view firstLine = text.substr(0, text.find_first_of("\r\n"));
    if (firstLine.find(';') == std::string_view::npos) {
        if (firstLine.find('\t') != std::string_view::npos)
            separator_ = '\t';
        else if (firstLine.find(',') != std::string_view::npos)
            separator_ = ',';
    }
    special_ = {};
    for (unsigned char c : {static_cast<unsigned char>(separator_), static_cast<unsigned char>('"'),
                            static_cast<unsigned char>('\r'), static_cast<unsigned char>('\n')})
        special_[c] = true;
}

int CsvRecordReader::peek()
{
    if (replayPosition_ < replay_.size())
        return static_cast<unsigned char>(replay_[replayPosition_]);
    if (position_ == length_ && !fill())
        return EOF;
    return static_cast<unsigned char>(data_[position_]);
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

// A record of a UTF-8 table whose bytes are not all UTF-8 is an error of
// its own, and its text is made valid, so that no output ever carries the
// broken bytes on.
void CsvRecordReader::markInvalidText(TableRecord& record) const
{
    if (decoder_)
        return;  // converted text is valid by construction
    bool invalid = false;
    for (std::string& field : record.fields) {
        if (!text::isValidUtf8(field)) {
            field = text::withValidUtf8(field);
            invalid = true;
        }
    }
    if (invalid && !record.error) {
        record.error = "строка " + std::to_string(record.line) +
                       ": текст строки не в кодировке UTF-8, в которой записана таблица";
    }
}

// A record of a windows-1251 table in UTF-8. Its bytes are judged as the
// table's encoding was: a Russian windows-1251 text is practically never
// valid UTF-8, so a record that is (and holds more than ASCII) was written
// in UTF-8, pasted into the table from elsewhere. It is an error of its own
// and stays the UTF-8 it is, never decoded into «РљРѕР»».
void CsvRecordReader::decodeWindows1251(TableRecord& record) const
{
    const auto nonAscii = [](const std::string& field) { return text::hasNonAscii(field); };
    if (std::none_of(record.fields.begin(), record.fields.end(), nonAscii))
        return;
    const bool utf8 = std::all_of(record.fields.begin(), record.fields.end(),
                                  [](const std::string& field) { return text::isValidUtf8(field); });
    if (utf8) {
        if (!record.error) {
            record.error = "строка " + std::to_string(record.line) +
                           ": текст строки в кодировке UTF-8, а таблица записана в windows-1251";
        }
        return;
    }
    text::Utf8Decoder decoder(text::Encoding::Windows1251);
    std::string decoded;
    for (std::string& field : record.fields) {
        if (!nonAscii(field))
            continue;
        decoded.clear();
        decoder.decode(field, decoded);
        field.swap(decoded);
    }
}

bool CsvRecordReader::readQuoted(std::string& field, TableRecord& record)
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
            if (lineBreaks == 0 || endsQuotedField(peek(), separator_))
                return true;
            break;
        }
        if (c == '\n' || (c == '\r' && peek() != '\n')) {
            ++line_;
            ++lineBreaks;
        }
        if (lineBreaks > 0 && (lineBreaks > kMaxQuotedLines || consumed.size() > kMaxQuotedBytes))
            break;
        field.push_back(static_cast<char>(c));
    }

    std::string_view rest = consumed;
    field = text::takeLine(rest);
    if (rest.size() < consumed.size() - field.size())
        readAgain(std::string(rest));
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

bool CsvRecordReader::next(TableRecord& record)
{
    if (!started_ && peek() != EOF)
        chooseSeparator();
    std::string dropped;  // a field beyond the limit, read only to be counted
    const auto noteDropped = [&dropped](TableRecord& record) {
        if (!calc::trimBlanks(dropped).empty())
            record.textPastKeptFields = true;
        dropped.clear();
    };
    for (;;) {
        if (peek() == EOF)
            return false;
        record.line = line_;
        const uint64_t piece = pieces_;
        const bool replayed = replayPosition_ < replay_.size();
        const bool startsInCutCharacter = position_ < cutStart_;
        record.fields.resize(1);
        record.fields[0].clear();
        record.fieldCount = 1;
        record.textPastKeptFields = false;
        record.error.reset();
        for (;;) {
            const bool kept = record.fields.size() == record.fieldCount;
            std::string& field = kept ? record.fields.back() : dropped;
            // The bytes up to the next that needs a decision, straight from
            // the buffer.
            if (replayPosition_ == replay_.size() && position_ < length_) {
                const char* begin = data_ + position_;
                const char* end = data_ + length_;
                const char* plain = begin;
                while (plain != end && !special_[static_cast<unsigned char>(*plain)])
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
            if (c == '\r') {
                if (peek() == '\n')
                    get();
                break;
            }
            if (c == separator_) {
                ++record.fieldCount;
                if (record.fields.size() < fieldLimit_)
                    record.fields.emplace_back();
                noteDropped(record);
            } else if (c == '"' && field.empty()) {
                if (!readQuoted(field, record))
                    break;
            } else {
                field.push_back(static_cast<char>(c));
            }
        }
        noteDropped(record);
        ++line_;
        if (record.error || !isBlankRecord(record)) {
            if (windows1251_) {
                decodeWindows1251(record);
                return true;
            }
            const bool withinOneValidPiece = !replayed && !startsInCutCharacter && piece == pieces_ &&
                                             pieceValid_ && replayPosition_ == replay_.size();
            if (!withinOneValidPiece)
                markInvalidText(record);
            return true;
        }
    }
}

}  // namespace welltable
