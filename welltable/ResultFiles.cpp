#include "welltable/ResultFiles.h"

#include "files/AtomicOutputFile.h"
#include "files/SystemErrors.h"
#include "welltable/ColumnLayout.h"
#include "welltable/OutputBuffer.h"
#include "welltable/ResultWriters.h"
#include "welltable/RowOutcome.h"
#include "welltable/TableFiles.h"


namespace welltable {

namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

void writeRows(const std::vector<CheckedRow>& rows, const ColumnLayout& tableColumns,
               RowSink& writer, OutputBuffer* buffer)
{
    writer.begin(tableColumns);
    for (const CheckedRow& row : rows) {
        const TableRecord source = recordOf(row.cells, row.line);
        writer.write(outcomeOf(row, source));
        if (buffer)
            buffer->endRow();
    }
}

}  // namespace

RowOutcome outcomeOf(const CheckedRow& row, const TableRecord& source)
{
    const RowResult& result = row.result;
    RowOutcome outcome{row.line, cellOf(row.cells, Column::Name), result.record, nullptr,
                       std::nullopt, std::nullopt};
    if (!result.computed) {
        outcome.error = result.message;
        if (result.column)
            outcome.column = columnName(*result.column);
    }
    outcome.design = &result.design;
    outcome.source = &source;
    outcome.layout = &everyColumnLayout();
    return outcome;
}

void writeResultFile(const std::vector<CheckedRow>& rows, const ColumnLayout& tableColumns,
                     const std::string& path)
{
    if (isWorkbookPath(path)) {
        XlsxResultWriter writer(path, true);
        writeRows(rows, tableColumns, writer, nullptr);
        writer.finish();
        return;
    }
    files::AtomicOutputFile file(path);
    {
        OutputBuffer buffer(file.stream());
        buffer << kByteOrderMark;
        CsvResultWriter writer(buffer, true, true);
        writeRows(rows, tableColumns, writer, &buffer);
        if (!buffer.finish())
            throw files::WriteError(path, files::systemErrorText(buffer.error()));
    }
    file.commit();
}

}  // namespace welltable
