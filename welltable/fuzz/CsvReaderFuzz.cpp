// libFuzzer target over the batch checker's input path: the CSV reader on a
// memory buffer, the header's column layout, each row's inputs, and the
// calculation with the report's value texts on them. Besides not crashing,
// hanging or touching memory it does not own, the reader must keep its own
// promises: never more fields than the limit, lines that only grow, and an
// error that names a line of its record.
#include "calc/CalcErrors.h"
#include "calc/Calculation.h"
#include "calc/FlotationCase.h"
#include "calc/ReportValueTexts.h"
#include "welltable/ColumnLayout.h"
#include "welltable/CsvRecordReader.h"
#include "welltable/TableFiles.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

[[noreturn]] void fail(const char* what, long line)
{
    std::fprintf(stderr, "record at line %ld: %s\n", line, what);
    std::abort();
}

// The line an error names ("строка N: "), or 0 when it names none.
long errorLine(const std::string& error)
{
    static const std::string prefix = "строка ";
    if (error.rfind(prefix, 0) != 0)
        return 0;
    char* end = nullptr;
    const long line = std::strtol(error.c_str() + prefix.size(), &end, 10);
    return end != nullptr && std::string_view(end).substr(0, 2) == ": " ? line : 0;
}

// Checks one record against the reader's promises; returns the last line it
// is known to take, which the next record must start after. An error names
// the line of the quote that did not close, which a record whose earlier
// quoted field spans lines starts before.
long checkRecord(const welltable::TableRecord& record, size_t fieldLimit, long previousLine)
{
    if (record.fields.empty() || record.fields.size() > fieldLimit)
        fail("kept fields outside 1..limit", record.line);
    if (record.fieldCount < record.fields.size())
        fail("fewer fields counted than kept", record.line);
    if (record.line <= previousLine)
        fail("line did not grow", record.line);
    if (!record.error)
        return record.line;
    const long quoteLine = errorLine(*record.error);
    if (quoteLine < record.line)
        fail("error names no line of its record", record.line);
    return quoteLine;
}

// The calculate sequence of the batch checker on one row. Every failure it
// may report is one of these exceptions; anything else escapes and is a
// finding.
void checkRow(const welltable::ColumnLayout& layout, const welltable::TableRecord& row)
{
    std::optional<welltable::RowInputs> inputs{std::in_place};
    try {
        if (layout.readInputs(row, *inputs))
            return;
        calc::FlotationCase flotationCase;
        const calc::InputCheckResult check = calc::runCalculation(flotationCase, inputs->texts);
        if (check.status != calc::kInputsAccepted)
            return;
        calc::ReportValueTexts texts;
        texts.FormatReportValues(flotationCase);
    } catch (const calc::ConversionError& e) {
        layout.unconvertibleColumn(*inputs, e.text());
    } catch (const calc::FloatingPointError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;  // fmemopen refuses an empty buffer
    const std::unique_ptr<std::FILE, FileCloser> input(
        fmemopen(const_cast<std::uint8_t*>(data), size, "rb"));
    if (!input)
        return 0;
    welltable::CsvRecordReader reader(input.get());

    // As the batch checker reads: the header with room for a trailing `;`,
    // then rows limited to the header's field count.
    size_t fieldLimit = welltable::kColumnNames.size() + 1;
    reader.limitFields(fieldLimit);
    welltable::TableRecord record;
    try {
        if (!reader.next(record))
            return 0;
    } catch (const welltable::TableError&) {
        return 0;  // a zip archive, refused as a whole
    }
    long previousLine = checkRecord(record, fieldLimit, 0);
    std::optional<welltable::ColumnLayout> layout;
    try {
        layout.emplace(record);
    } catch (const welltable::HeaderError&) {
        return 0;
    }
    fieldLimit = record.fieldCount == 0 ? 1 : record.fieldCount;
    reader.limitFields(record.fieldCount);
    while (reader.next(record)) {
        previousLine = checkRecord(record, fieldLimit, previousLine);
        checkRow(*layout, record);
    }
    return 0;
}
