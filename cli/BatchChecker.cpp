#include "cli/BatchChecker.h"

#include "calc/CalcErrors.h"
#include "calc/Calculation.h"
#include "cli/BatchColumns.h"

namespace cli {

namespace {

// The message with its first letter in lower case, when that is a capital
// Cyrillic letter (two bytes in UTF-8): it follows a column name and a colon.
std::string withLowerCaseStart(std::string message)
{
    if (message.size() < 2)
        return message;
    auto lead = static_cast<unsigned char>(message[0]);
    auto next = static_cast<unsigned char>(message[1]);
    if (lead == 0xD0 && next >= 0x90 && next <= 0x9F) {  // А … П
        message[1] = static_cast<char>(next + 0x20);
    } else if (lead == 0xD0 && next >= 0xA0 && next <= 0xAF) {  // Р … Я
        message[0] = static_cast<char>(0xD1);
        message[1] = static_cast<char>(next - 0x20);
    }
    return message;
}

// The message with the row's line in front, unless it names the line already.
std::string withLine(long line, const std::string& message)
{
    const std::string prefix = "строка " + std::to_string(line) + ": ";
    return message.rfind("строка ", 0) == 0 ? message : prefix + message;
}

}  // namespace

std::optional<RowFailure> checkRow(const ColumnLayout& layout, const CsvRecord& row,
                                   calc::FlotationCase& record, RowInputs& inputs,
                                   bool& inputsRead)
{
    inputsRead = false;
    if (std::optional<RowProblem> problem = layout.readInputs(row, inputs))
        return RowFailure{std::move(problem->message), problem->column};
    inputsRead = true;
    try {
        const calc::InputCheckResult check = calc::runCalculation(record, inputs.texts);
        if (check.status != calc::kInputsAccepted)
            return RowFailure{check.message, std::nullopt};
        return std::nullopt;
    } catch (const calc::ConversionError& e) {
        const std::optional<Column> column = layout.unconvertibleColumn(inputs, e.text());
        if (!column)
            return RowFailure{e.what(), std::nullopt};
        return RowFailure{std::string(columnName(*column)) + ": " + withLowerCaseStart(e.what()),
                          column};
    } catch (const calc::FloatingPointError& e) {
        return RowFailure{e.what(), std::nullopt};
    }
}

BatchSummary runBatch(RecordSource& reader, const std::vector<RowSink*>& sinks,
                      const std::function<void()>& rowDone,
                      const std::vector<RowFileMaker*>& fileMakers)
{
    CsvRecord record;
    // A usable header names each column once, and a `;` may follow the last.
    reader.limitFields(kColumnNames.size() + 1);
    if (!reader.next(record))
        throw HeaderError("нет строки заголовка");
    const ColumnLayout layout(record);
    // Fields past the header's columns make the row an error; they need not
    // be kept, so a line of nothing but separators takes no memory.
    reader.limitFields(record.fieldCount);
    for (RowFileMaker* maker : fileMakers)
        maker->begin();

    BatchSummary summary;
    RowInputs inputs;  // refilled for every row
    while (reader.next(record)) {
        calc::FlotationCase flotationCase;
        bool inputsRead = false;
        const std::optional<RowFailure> failure =
            checkRow(layout, record, flotationCase, inputs, inputsRead);
        RowOutcome outcome{record.line, layout.name(record), flotationCase,
                           inputsRead ? &inputs : nullptr, std::nullopt, std::nullopt};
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
        if (!outcome.computed())
            ++summary.errors;
        for (RowSink* sink : sinks)
            sink->write(outcome);
        if (rowDone)
            rowDone();
    }
    return summary;
}

}  // namespace cli
