#include "BatchChecker.h"

#include "BatchColumns.h"
#include "CalcErrors.h"
#include "Calculation.h"

namespace cli {

namespace {

// The calculate sequence on one row; the message on failure is the one the
// window would show.
std::optional<std::string> checkRow(const ColumnLayout& layout, const CsvRecord& row,
                                    calc::FlotationCase& record)
{
    try {
        const calc::InputCheckResult check = calc::RunCalculation(record, layout.inputs(row));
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
                      const std::function<void()>& rowDone)
{
    CsvRecord record;
    if (!reader.next(record))
        throw HeaderError("нет строки заголовка");
    const ColumnLayout layout(record);

    BatchSummary summary;
    while (reader.next(record)) {
        calc::FlotationCase flotationCase;
        RowOutcome outcome{record.line, layout.name(record), flotationCase,
                           checkRow(layout, record, flotationCase)};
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
