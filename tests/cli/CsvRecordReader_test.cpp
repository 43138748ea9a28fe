#include "cli/CsvRecordReader.h"

#include "tests/support/MemoryFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

using cli::CsvRecord;
using cli::CsvRecordReader;

namespace {

struct ReadRecord {
    long line;
    std::vector<std::string> fields;
    std::string error = {};
    bool operator==(const ReadRecord&) const = default;
};

void PrintTo(const ReadRecord& r, std::ostream* out)
{
    *out << "{" << r.line << ", {";
    for (const std::string& field : r.fields)
        *out << "[" << field << "]";
    *out << "}, " << r.error << "}";
}

std::vector<ReadRecord> readAll(const std::string& text, size_t fieldLimit = 1000)
{
    std::FILE* input = testfiles::inputFrom(text);
    CsvRecordReader reader(input);
    reader.limitFields(fieldLimit);
    std::vector<ReadRecord> records;
    CsvRecord record;
    while (reader.next(record))
        records.push_back({record.line, record.fields, record.error.value_or("")});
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
    EXPECT_EQ(readAll("1\"5;\"a\"b;c\n"), (std::vector<ReadRecord>{{1, {"1\"5", "ab", "c"}}}));
}

std::string unterminatedAt(long line)
{
    return "строка " + std::to_string(line) +
           ": кавычка не закрыта (поле в кавычках должно кончаться кавычкой перед разделителем "
           "или концом строки), следующие строки прочитаны как отдельные записи";
}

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
    EXPECT_EQ(readAll("a;1\r"), (std::vector<ReadRecord>{{1, {"a", "1"}}}));
}

TEST(CsvRecordReader, KeepsNoFieldsPastTheLimitButCountsThem)
{
    std::FILE* input = std::tmpfile();
    std::fputs("a;b;\"c;\";d\ne\n", input);
    std::rewind(input);
    CsvRecordReader reader(input);
    reader.limitFields(2);
    CsvRecord record;
    ASSERT_TRUE(reader.next(record));
    EXPECT_EQ(record.fields, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(record.fieldCount, 4u);
    ASSERT_TRUE(reader.next(record));
    EXPECT_EQ(record.fields, (std::vector<std::string>{"e"}));
    EXPECT_EQ(record.fieldCount, 1u);
    std::fclose(input);
}

TEST(CsvRecordReader, EmptyInputHasNoRecords) { EXPECT_TRUE(readAll("").empty()); }

}  // namespace
