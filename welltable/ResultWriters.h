#pragma once

#include "calc/ReportValueTexts.h"
#include "welltable/Columns.h"
#include "welltable/JsonNumbers.h"
#include "welltable/OutputBuffer.h"
#include "welltable/RowOutcome.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace welltable {

// The result table: `;`-separated, the numbers as the report prints them.
//   name;waterZone;N;G_k;G_gr;F;T;n;sign;verdict;error
// and with the design answers (`design`, the rows carrying them):
//   …;error;m_dop_required;m_dop_concrete;H0_critical
//
// With `inputs`, each row starts with the well's inputs (InputColumns.h)
// under the table's own column names, written once the header is known
// (begin()), as the window exports a list:
//   name;soil;diameter;H;H0;m_dop;waterZone;…
class CsvResultWriter : public RowSink {
public:
    explicit CsvResultWriter(OutputBuffer& output, bool design = false, bool inputs = false);
    void begin(const ColumnLayout& layout) override;
    void write(const RowOutcome& outcome) override;

private:
    void writeHeader();

    OutputBuffer& output_;
    bool design_;
    bool inputs_;
    std::vector<Column> inputColumns_;
};

// JSON Lines: one object per row with the whole record, the report's value
// texts and the verdict; with `design`, a "design" object with the answers
// as the CSV gives them and the sensitivity table.
class JsonLinesWriter : public RowSink {
public:
    explicit JsonLinesWriter(OutputBuffer& output, bool design = false);
    void write(const RowOutcome& outcome) override;

private:
    // A record member as it was last written.
    struct WrittenNumber {
        uint32_t bits = 0;
        uint8_t length = 0;  // 0: none written yet
        char text[kJsonNumberCapacity];
    };
    void writeRecordNumber(WrittenNumber& last, float value);

    OutputBuffer& output_;
    bool design_;
    // The keys of the record's members and of the texts, with their quotes,
    // colons and commas.
    std::vector<std::string> floatKeys_, intKeys_, textKeys_;
    // Each member's last text: a well's inputs and many of its values repeat
    // from row to row, and comparing costs less than finding the shortest
    // digits again.
    std::vector<WrittenNumber> lastNumbers_;
};

// The result table as an Excel workbook (spreadsheet/ResultsWorkbook.h):
// each well's inputs (InputColumns.h) under the table's own column names,
// numbers as number cells shown as they were typed, then the CSV's result
// columns, the numbers as number cells with the report's decimals as their
// format, the rows that failed filled light red. The workbook is begun once
// the header is known, goes on to more sheets past a sheet's rows, and
// replaces `path` on finish().
class XlsxResultWriter : public RowSink {
public:
    XlsxResultWriter(const std::string& path, bool design = false);
    ~XlsxResultWriter() override;
    void begin(const ColumnLayout& layout) override;  // throws SpreadsheetError
    void write(const RowOutcome& outcome) override;   // throws SpreadsheetError
    // Finishes the workbook on disk without putting it in place yet
    // (ResultsWorkbook::complete). Throws SpreadsheetError.
    void complete();
    void finish();  // complete(), then in place; throws SpreadsheetError
    // The sheets written: more than one for more rows than a sheet holds.
    std::vector<std::string> sheetNames() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace welltable
