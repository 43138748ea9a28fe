#include "cli/BatchChecker.h"

#include "calc/CalcErrors.h"
#include "calc/Calculation.h"
#include "cli/BatchColumns.h"

namespace cli {

namespace {

// The calculate sequence on one row; the message on failure is the one the
// window would show.
std::optional<std::string> checkRow(const ColumnLayout& layout, const CsvRecord& row,
                                    calc::FlotationCase& record, std::optional<RowInputs>& inputs)
{
    try {
        inputs = layout.inputs(row);
        const calc::InputCheckResult check = calc::runCalculation(record, inputs->texts);
        if (check.status != calc::kInputsAccepted)
            return check.message;
        return std::nullopt;
    } catch (const RowError& e) {
        return e.what();
    } catch (const calc::ConversionError& e) {
        return e.what();
    } catch (const calc::FloatingPointError& e) {
        return e.what();
    }
}

}  // namespace

BatchSummary runBatch(CsvRecordReader& reader, const std::vector<RowSink*>& sinks,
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

    BatchSummary summary;
    while (reader.next(record)) {
        calc::FlotationCase flotationCase;
        std::optional<RowInputs> inputs;
        std::optional<std::string> error = checkRow(layout, record, flotationCase, inputs);
        RowOutcome outcome{record.line, layout.name(record), flotationCase,
                           inputs ? &*inputs : nullptr, std::move(error)};
        for (RowFileMaker* maker : fileMakers) {
            if (!outcome.computed())
                break;
            outcome.error = maker->make(outcome);
        }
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
