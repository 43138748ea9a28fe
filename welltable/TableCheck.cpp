#include "welltable/TableCheck.h"

#include "welltable/RowCheck.h"

namespace welltable {

TableSummary checkTable(RecordSource& reader, const std::vector<RowSink*>& sinks,
                      const std::function<void()>& rowDone,
                      const std::vector<RowFileMaker*>& fileMakers,
                      const std::string& groundwaterElevation)
{
    TableRecord record;
    // A usable header names each column once, and a `;` may follow the last.
    reader.limitFields(kColumnNames.size() + 1);
    if (!reader.next(record))
        throw HeaderError("нет строки заголовка");
    ColumnLayout layout(record);
    layout.setLineGroundwaterElevation(groundwaterElevation);
    // Fields past the header's columns make the row an error; they need not
    // be kept, so a line of nothing but separators takes no memory.
    reader.limitFields(record.fieldCount);
    for (RowFileMaker* maker : fileMakers)
        maker->begin();
    for (RowSink* sink : sinks)
        sink->begin(layout);

    TableSummary summary;
    RowInputs inputs;  // refilled for every row
    while (reader.next(record)) {
        calc::FlotationCase flotationCase;
        bool inputsRead = false;
        const std::optional<RowFailure> failure =
            checkRow(layout, record, flotationCase, inputs, inputsRead);
        RowOutcome outcome{record.line, layout.name(record), flotationCase,
                           inputsRead ? &inputs : nullptr, std::nullopt, std::nullopt};
        outcome.source = &record;
        outcome.layout = &layout;
        if (failure) {
            outcome.error = failure->message;
            if (failure->column)
                outcome.column = columnName(*failure->column);
        }
        for (RowFileMaker* maker : fileMakers) {
            if (!outcome.computed())
                break;
            outcome.error = maker->make(outcome);
        }
        if (outcome.error)
            outcome.error = std::string(reader.rowPlace()) + withLine(outcome.line, *outcome.error);
        ++summary.rows;
        if (outcome.state() == RowState::Failed)
            ++summary.errors;
        for (RowSink* sink : sinks)
            sink->write(outcome);
        if (rowDone)
            rowDone();
    }
    return summary;
}

}  // namespace welltable
