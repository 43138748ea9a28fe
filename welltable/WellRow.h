#pragma once

#include "calc/FlotationCase.h"
#include "design/DesignAnalysis.h"
#include "welltable/ColumnLayout.h"
#include "welltable/RowState.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace welltable {

// One well as a row of texts in every column of the well table, in the
// table's own order, whatever file it came from: the unit the window's list
// keeps, the line's report summarises and the result tables write.
using Row = std::array<std::string, kColumnCount>;

inline std::string& cellOf(Row& row, Column column) { return row[static_cast<size_t>(column)]; }
inline const std::string& cellOf(const Row& row, Column column)
{
    return row[static_cast<size_t>(column)];
}

// A new well as the window starts: sand, the 630 mm well, H 2 m, H0 1,5 m,
// no additional mass.
Row defaultRow(std::string name);

// The layout of a Row: every column in the table's order, named as the
// batch checker names them, or as `names` say in the messages.
const ColumnLayout& everyColumnLayout();

// The row as a record of the table in every column, and back: the record's
// fields by `layout`, a column it lacks empty but H and H0, which take the
// window's initial texts as the check of the record takes them (unless its
// elevations give them), and z_gw, which takes the line's groundwater
// elevation where the row does.
TableRecord recordOf(const Row& row, long line);
Row rowOf(const TableRecord& record, const ColumnLayout& layout);

// The row as the window's inputs (the texts, the soil type and diameter
// boxes' texts), read as every table's row is read. The message
// "строка N, столбец «…»: …" when the row cannot be read (an unknown soil
// type, a preset with values of its own); `line` is the row's number in the
// messages, `layout` names its columns.
std::optional<std::string> windowInputs(const Row& row, long line, RowInputs& inputs,
                                        const ColumnLayout& layout = everyColumnLayout());

// The row that holds the window's inputs: the preset names when the boxes
// show a preset (its columns left empty), the typed values otherwise, and
// m_dop only while its switch is on.
Row rowFromWindow(std::string_view name, const calc::InputTexts& texts,
                  std::string_view soilTypeText, std::string_view diameterText);

// What the check says of one row.
struct RowResult {
    bool computed = false;
    // Unless computed: "строка N[, столбец «…»]: " and the message the window
    // would have shown; the column at fault, when one is.
    std::string message;
    std::optional<Column> column;
    calc::FlotationCase record;
    // The design answers (without the chart), when computed and asked for.
    design::DesignAnalysis design;

    RowState state() const { return rowState(computed, record); }
};

// The check of a row as every table's row is checked (RowCheck.h), and its
// design answers when asked for. `layout` names the columns in messages.
RowResult evaluateRow(const Row& row, long line, bool designAnswers = true,
                      const ColumnLayout& layout = everyColumnLayout());

// The design answers of a computed row, without the chart's points. Never
// throws: whatever stops the search (even a lack of memory) leaves the row
// without answers rather than ending a batch or the window.
design::DesignAnalysis designAnswersOf(const calc::InputTexts& texts,
                                       double ballastDensity = design::kConcreteDensity);

// "строка N, столбец «c»: text" from a row's message that may start with
// "строка N: " and, for a bad number, with "c: ", `c` as `layout` names it.
std::string rowMessage(long line, std::string message, std::optional<Column> column,
                       const ColumnLayout& layout = everyColumnLayout());

// A row of a table that has been checked: what the line's report and the
// result tables are made of.
struct CheckedRow {
    long line = 0;
    Row cells;
    RowResult result;
};

}  // namespace welltable
