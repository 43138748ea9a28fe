/*
 * Feeds small byte strings to CsvRecordReader and compares the records that come out: fields, line
 * numbers and row errors. Most tests go through readAll, which puts the text into a FILE, reads
 * records until next() gives out and copies each into a ReadRecord. The parameterised suites vary
 * one thing at a time: where a quote is left open, how the same table is encoded, or where a
 * broken line falls in the input. Expected text is UTF-8 whatever the input's encoding, and line
 * numbers count from 1, blank lines included.
 */
#include "welltable/CsvRecordReader.h"

#include "tests/support/MemoryFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using welltable::TableRecord;
using welltable::CsvRecordReader;

namespace {

// A TableRecord made easy to compare: a missing error becomes an empty string, so the defaulted ==
// covers the line, the fields and the message at once.
struct ReadRecord {
    long line;
    std::vector<std::string> fields;
    // The default lets an expected row leave the error out: {1, {"a"}} stands for a row read
    // without one.
    std::string error = {};
    bool operator==(const ReadRecord&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ReadRecord. The brackets tell an empty field from a missing one: 1;;3 prints as [1][][3].
void PrintTo(const ReadRecord& r, std::ostream* out)
{
    *out << "{" << r.line << ", {";
    for (const std::string& field : r.fields)
        *out << "[" << field << "]";
    *out << "}, " << r.error << "}";
}

// The default limit lies far above the two or three fields of the rows here, so fields are dropped
// only in the test that sets a limit of its own.
std::vector<ReadRecord> readAll(const std::string& text, size_t fieldLimit = 1000)
{
    std::FILE* input = testfiles::inputFrom(text);
    CsvRecordReader reader(input);
    reader.limitFields(fieldLimit);
    std::vector<ReadRecord> records;
    // One record serves all the calls, so next() must clear what the row before left in it; an
    // error that lingered would show in the next expected row.
    TableRecord record;
    while (reader.next(record))
        records.push_back({record.line, record.fields, record.error.value_or("")});
    // The stream is closed by hand because it is a bare FILE pointer, and only after the loop, as
    // the reader draws on it until then.
    std::fclose(input);
    return records;
}

TEST(CsvRecordReader, SplitsFieldsAndLines)
{
    EXPECT_EQ(readAll("a;b;c\n1;;3\n"),
              (std::vector<ReadRecord>{{1, {"a", "b", "c"}}, {2, {"1", "", "3"}}}));
}

TEST(CsvRecordReader, SkipsTheByteOrderMarkAndBlankLinesAndReadsCrLf)
{
    EXPECT_EQ(readAll("\xEF\xBB\xBFname;H\r\n\r\n  \nA;2\r\nB;3"),
              (std::vector<ReadRecord>{{1, {"name", "H"}}, {4, {"A", "2"}}, {5, {"B", "3"}}}));
}

TEST(CsvRecordReader, ReadsQuotedFieldsWithSeparatorsQuotesAndLineBreaks)
{
    EXPECT_EQ(readAll("\"a;b\";\"say \"\"hi\"\"\";\"\"\n\"two\nlines\";x\nnext;y\n"),
              (std::vector<ReadRecord>{{1, {"a;b", "say \"hi\"", ""}},
                                       {2, {"two\nlines", "x"}},
                                       {4, {"next", "y"}}}));
}

TEST(CsvRecordReader, ToleratesAQuoteInsideAField)
{
    // A quote is special only at the start of a field: 1"5 keeps it. Text between a closing quote
    // and the separator is joined on, so "a"b gives ab.
    EXPECT_EQ(readAll("1\"5;\"a\"b;c\n"), (std::vector<ReadRecord>{{1, {"1\"5", "ab", "c"}}}));
}

// The message for a quote opened on the record's own first line; a quote opened further down has
// another wording, written out in its case.
std::string unterminatedAt(long line)
{
    return "строка " + std::to_string(line) +
           ": кавычка не закрыта (поле в кавычках должно кончаться кавычкой перед разделителем "
           "или концом строки), следующие строки прочитаны как отдельные записи";
}

// The title appears only in the failure message, as the suite is instantiated without a name
// generator.
struct StrayQuoteCase {
    const char* title;
    std::string text;
    std::vector<ReadRecord> records;
};

class StrayQuote : public ::testing::TestWithParam<StrayQuoteCase> {};

TEST_P(StrayQuote, CostsItsOwnRowOnly)
{
    EXPECT_EQ(readAll(GetParam().text), GetParam().records) << GetParam().title;
}

INSTANTIATE_TEST_SUITE_P(
    Quotes, StrayQuote,
    ::testing::Values(
        StrayQuoteCase{"never closed",
                       "name;H\nК-1;1\nК-2;\"песок;2\r\nК-3;3\n\nК-4;4",
                       {{1, {"name", "H"}},
                        {2, {"К-1", "1"}},
                        {3, {"К-2", "песок;2"}, unterminatedAt(3)},
                        {4, {"К-3", "3"}},
                        {6, {"К-4", "4"}}}},
        StrayQuoteCase{"closed by the opening quote of a later row",
                       "a;\"x\nb;\"y\";z\n",
                       {{1, {"a", "x"}, unterminatedAt(1)}, {2, {"b", "y", "z"}}}},
        StrayQuoteCase{"open at the end of the input", "1;\"open",
                       {{1, {"1", "open"}, unterminatedAt(1)}}},
        // The error begins with the record's line, like every row error; the
        // quote's own line is named apart.
        StrayQuoteCase{"opened on a later line of the record", "name;H\n\"a\nb\";\"open\nnext;1",
                       {{1, {"name", "H"}},
                        {2,
                         {"a\nb", "open"},
                         "строка 2: кавычка, открытая в строке 3, не закрыта (поле в кавычках "
                         "должно кончаться кавычкой перед разделителем или концом строки), "
                         "следующие строки прочитаны как отдельные записи"},
                        {4, {"next", "1"}}}},
        StrayQuoteCase{"running past the line limit",
                       "\"" + std::string(CsvRecordReader::kMaxQuotedLines + 1, '\n') + "\";x\nlast",
                       {{1, {""}, unterminatedAt(1)},
                        {CsvRecordReader::kMaxQuotedLines + 2, {";x"},
                         unterminatedAt(CsvRecordReader::kMaxQuotedLines + 2)},
                        {CsvRecordReader::kMaxQuotedLines + 3, {"last"}}}}));

TEST(CsvRecordReader, ALoneCrEndsTheLastLine)
{
    // No LF can follow this CR, so the reader must end the line at the end of input without
    // leaving the CR in the last field.
    EXPECT_EQ(readAll("a;1\r"), (std::vector<ReadRecord>{{1, {"a", "1"}}}));
}

// Old Macintosh programs end every line with a CR alone: the lines are
// counted, a quoted field keeps its line break, and a stray quote costs
// its own line only.
TEST(CsvRecordReader, ACrAloneEndsEveryLine)
{
    EXPECT_EQ(readAll("a;1\rb;2\r\rc;3\r\nd;4"),
              (std::vector<ReadRecord>{{1, {"a", "1"}}, {2, {"b", "2"}}, {4, {"c", "3"}}, {5, {"d", "4"}}}));
    EXPECT_EQ(readAll("\"x\ry\";1\rz;2\r"),
              (std::vector<ReadRecord>{{1, {"x\ry", "1"}}, {3, {"z", "2"}}}));
    EXPECT_EQ(readAll("a;\"x\rb;2\r"),
              (std::vector<ReadRecord>{{1, {"a", "x"}, unterminatedAt(1)}, {2, {"b", "2"}}}));
}

TEST(CsvRecordReader, KeepsNoFieldsPastTheLimitButCountsThem)
{
    // Reads the records directly, because ReadRecord does not carry fieldCount.
    std::FILE* input = std::tmpfile();
    std::fputs("a;b;\"c;\";d\ne\n", input);
    // Besides going back to the start, this is the positioning call C requires between writing to
    // a stream and reading from it.
    std::rewind(input);
    CsvRecordReader reader(input);
    reader.limitFields(2);
    TableRecord record;
    ASSERT_TRUE(reader.next(record));
    EXPECT_EQ(record.fields, (std::vector<std::string>{"a", "b"}));
    // Fields past the limit are still parsed: the semicolon within "c;" does not split, so the
    // count is 4 and not 5.
    EXPECT_EQ(record.fieldCount, 4u);
    ASSERT_TRUE(reader.next(record));
    EXPECT_EQ(record.fields, (std::vector<std::string>{"e"}));
    EXPECT_EQ(record.fieldCount, 1u);
    std::fclose(input);
}

// The bytes of `text` (UTF-8) as UTF-16, little or big endian, with the byte
// order mark Excel writes.
std::string utf16(const std::string& utf8, bool littleEndian)
{
    std::string out = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    // Takes valid UTF-8 with characters of one to three bytes, up to U+FFFF, each giving one
    // UTF-16 unit. К is D0 9A: 0x10 << 6 | 0x1A = 0x041A, written 1A 04 in little endian.
    for (size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        char32_t code = lead;
        size_t length = 1;
        if (lead >= 0xE0) {
            code = lead & 0x0F;
            length = 3;
        } else if (lead >= 0xC0) {
            code = lead & 0x1F;
            length = 2;
        }
        for (size_t k = 1; k < length; ++k)
            code = code << 6 | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += length;
        const char high = static_cast<char>(code >> 8);
        const char low = static_cast<char>(code & 0xFF);
        // The braced list makes a string of exactly two bytes, so the zero half of an ASCII letter
        // is kept.
        out += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return out;
}

// "Колодец" in windows-1251.
const std::string kWellIn1251 = "\xCA\xEE\xEB\xEE\xE4\xE5\xF6";

struct EncodedTable {
    const char* title;
    std::string bytes;
};

class Encodings : public ::testing::TestWithParam<EncodedTable> {};

// Every way Excel and the editors save the same two rows reads as the same
// records.
TEST_P(Encodings, ReadAsTheSameRecords)
{
    EXPECT_EQ(readAll(GetParam().bytes),
              (std::vector<ReadRecord>{{1, {"name", "H0"}}, {2, {"Колодец", "1,5"}}}))
        << GetParam().title;
}

// The separator (semicolon, comma or tab) is not told to the reader either, so each case also
// tests that it is found from the text.
INSTANTIATE_TEST_SUITE_P(
    CsvRecordReader, Encodings,
    ::testing::Values(
        EncodedTable{"UTF-8", "name;H0\nКолодец;1,5\n"},
        EncodedTable{"UTF-8 with its mark", "\xEF\xBB\xBFname;H0\r\nКолодец;1,5\r\n"},
        EncodedTable{"windows-1251", "name;H0\r\n" + kWellIn1251 + ";1,5\r\n"},
        EncodedTable{"line ends of a CR alone", "name;H0\rКолодец;1,5\r"},
        EncodedTable{"windows-1251, line ends of a CR alone", "name;H0\r" + kWellIn1251 + ";1,5\r"},
        EncodedTable{"commas, the decimal comma quoted", "name,H0\r\nКолодец,\"1,5\"\r\n"},
        EncodedTable{"UTF-16 LE with tabs", utf16("name\tH0\r\nКолодец\t1,5\r\n", true)},
        EncodedTable{"UTF-16 BE with tabs", utf16("name\tH0\r\nКолодец\t1,5\r\n", false)}));

// A UTF-8 table spoilt in a line stays UTF-8: that line is an error naming
// it, and the others are read as written, never as windows-1251.
TEST(CsvRecordReader, AFewBrokenLinesLeaveATableUtf8)
{
    const std::vector<ReadRecord> records =
        readAll("name;H0\nКолодец;1\n" + kWellIn1251 + ";2\nК-3;3\n");
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[1], (ReadRecord{2, {"Колодец", "1"}}));
    // Each of the seven bytes becomes one U+FFFD, and the field after them is still split off and
    // read.
    EXPECT_EQ(records[2], (ReadRecord{3, {"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD", "2"},
                                      "строка 3: текст строки не в кодировке UTF-8, в которой "
                                      "записана таблица"}));
    EXPECT_EQ(records[3], (ReadRecord{4, {"К-3", "3"}}));
}

// A line pasted into a windows-1251 table from a UTF-8 text is valid UTF-8,
// which a Russian windows-1251 line practically never is: an error of its
// own, kept as the UTF-8 it is rather than decoded into «РљРѕР»».
TEST(CsvRecordReader, AUtf8LineInAWindows1251TableIsARowError)
{
    EXPECT_EQ(readAll("name;H0\r\n" + kWellIn1251 + ";1\r\nКолодец;2\r\n" + kWellIn1251 + ";3\r\n"),
              (std::vector<ReadRecord>{{1, {"name", "H0"}},
                                       {2, {"Колодец", "1"}},
                                       {3,
                                        {"Колодец", "2"},
                                        "строка 3: текст строки в кодировке UTF-8, а таблица "
                                        "записана в windows-1251"},
                                       {4, {"Колодец", "3"}}}));
}

// The first line holding anything but ASCII may come after a megabyte of
// lines that do not: it still decides.
TEST(CsvRecordReader, DecidesTheEncodingWhereTheFirstRussianLineIs)
{
    std::string table = "name;H0\n";
    while (table.size() < 3 * 1024 * 1024)
        table += "K-1;1,5\n";
    table += kWellIn1251 + ";2\n";
    const std::vector<ReadRecord> records = readAll(table);
    // The table has no blank lines, so the last record's line equals the number of records.
    EXPECT_EQ(records.back(), (ReadRecord{static_cast<long>(records.size()), {"Колодец", "2"}}));
}

// The reader takes its input a megabyte at a time and checks a whole piece at
// once; a broken line is still found where it meets a piece's edge.
class BrokenLineAtAnEdge : public testing::TestWithParam<int> {};

TEST_P(BrokenLineAtAnEdge, IsStillARowError)
{
    const std::string stray = "\x80\x80";  // continuation bytes with no lead
    std::string table = "name;H0\nКолодец;1\n";
    const size_t piece = 1 << 20;
    // A negative parameter wraps in the cast, but the unsigned sum wraps back: for -3 it is piece
    // - 3.
    const size_t brokenStart = piece + static_cast<size_t>(GetParam());
    // Stops 7 to 12 bytes short of the mark, leaving room for a last row of at least four letters
    // K and the three bytes of ;1 with its line end.
    while (table.size() + 12 < brokenStart)
        table += "K;1,5\n";
    table += std::string(brokenStart - table.size() - 3, 'K') + ";1\n";
    ASSERT_EQ(table.size(), brokenStart);
    table += stray + ";2\nК-3;3\n";

    const std::vector<ReadRecord> records = readAll(table);
    std::vector<long> brokenLines;
    for (const ReadRecord& record : records) {
        if (!record.error.empty())
            brokenLines.push_back(record.line);
    }
    const long brokenLine = static_cast<long>(records.size()) - 1;
    // Comparing the whole list shows that the rows next to the broken one are not blamed as well.
    EXPECT_EQ(brokenLines, std::vector<long>{brokenLine});
    EXPECT_EQ(records.back(), (ReadRecord{brokenLine + 1, {"К-3", "3"}}));
}

// With -3 the two stray bytes lie before the edge, with -1 it parts them, with 0 they open the
// second piece, and with 1 and 2 they lie within it.
INSTANTIATE_TEST_SUITE_P(AroundTheFirstPiece, BrokenLineAtAnEdge, testing::Values(-3, -1, 0, 1, 2));

TEST(CsvRecordReader, AnInputEndingInsideACharacterEndsInABrokenLine)
{
    const std::vector<ReadRecord> records = readAll("name;H0\nКолодец;1\nK;\xD0");
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[2].error, "строка 3: текст строки не в кодировке UTF-8, в которой записана таблица");
}

TEST(CsvRecordReader, AFieldOfACommaTableKeepsItsSemicolon)
{
    // The header holds commas only, which makes the semicolon in the next row plain text.
    EXPECT_EQ(readAll("name,H0\nа;б,1\n"),
              (std::vector<ReadRecord>{{1, {"name", "H0"}}, {2, {"а;б", "1"}}}));
}

TEST(CsvRecordReader, EmptyInputHasNoRecords) { EXPECT_TRUE(readAll("").empty()); }

}  // namespace
