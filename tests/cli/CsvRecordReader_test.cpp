#include "cli/CsvRecordReader.h"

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
    bool operator==(const ReadRecord&) const = default;
};

std::vector<ReadRecord> readAll(const std::string& text)
{
    std::FILE* input = fmemopen(const_cast<char*>(text.data()), text.size(), "rb");
    CsvRecordReader reader(input);
    std::vector<ReadRecord> records;
    CsvRecord record;
    while (reader.next(record))
        records.push_back({record.line, record.fields});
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

TEST(CsvRecordReader, ToleratesAnUnterminatedQuoteAndAQuoteInsideAField)
{
    EXPECT_EQ(readAll("1\"5;\"open"), (std::vector<ReadRecord>{{1, {"1\"5", "open"}}}));
}

TEST(CsvRecordReader, EmptyInputHasNoRecords) { EXPECT_TRUE(readAll("").empty()); }

}  // namespace
