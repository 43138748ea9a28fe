#pragma once

#include "calc/ReportValueTexts.h"
#include "cli/OutputBuffer.h"
#include "cli/RowOutcome.h"

#include <memory>
#include <string>
#include <vector>

namespace cli {

// The result table: `;`-separated, the numbers as the report prints them.
//   name;waterZone;N;G_k;G_gr;F;T;n;sign;verdict;error
// and with the design answers (`design`, the rows carrying them):
//   …;error;m_dop_required;m_dop_concrete;H0_critical
class CsvResultWriter : public RowSink {
public:
    explicit CsvResultWriter(OutputBuffer& output, bool design = false);
    void write(const RowOutcome& outcome) override;

private:
    OutputBuffer& output_;
    bool design_;
};

// JSON Lines: one object per row with the whole record, the report's value
// texts and the verdict; with `design`, a "design" object with the answers
// as the CSV gives them and the sensitivity table.
class JsonLinesWriter : public RowSink {
public:
    explicit JsonLinesWriter(OutputBuffer& output, bool design = false);
    void write(const RowOutcome& outcome) override;

private:
    OutputBuffer& output_;
    bool design_;
    // The keys of the record's members and of the texts, with their quotes,
    // colons and commas.
    std::vector<std::string> floatKeys_, intKeys_, textKeys_;
};

// The CSV's table as an Excel workbook (spreadsheet/ResultsWorkbook.h): the
// same columns, the numbers as number cells with the report's decimals as
// their format, the rows that failed filled light red. The workbook replaces
// `path` on finish().
class XlsxResultWriter : public RowSink {
public:
    XlsxResultWriter(const std::string& path, bool design = false);  // throws SpreadsheetError
    ~XlsxResultWriter() override;
    void write(const RowOutcome& outcome) override;
    void finish();  // throws SpreadsheetError

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace cli
