#pragma once

#include "calc/FlotationCase.h"
#include "cli/BatchColumns.h"
#include "design/DesignAnalysis.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A list of wells: one row of texts per well in the columns of the batch
// checker's table (cli/BatchColumns.h), always all of them in that order, so
// a list written out is a table `flotation-check` reads as it is.
namespace lists {

using cli::Column;
inline constexpr size_t kColumnCount = static_cast<size_t>(Column::Count);
using Row = std::array<std::string, kColumnCount>;

inline std::string& cellOf(Row& row, Column column) { return row[static_cast<size_t>(column)]; }
inline const std::string& cellOf(const Row& row, Column column)
{
    return row[static_cast<size_t>(column)];
}

// The rows and whether they changed since the list was read or saved.
class WellList {
public:
    size_t rowCount() const { return rows_.size(); }
    const Row& row(size_t index) const { return rows_.at(index); }
    const std::string& cell(size_t index, Column column) const { return cellOf(row(index), column); }

    // Every change below marks the list modified; a row set to what it holds
    // already changes nothing.
    void setRow(size_t index, Row row);
    void insertRow(size_t at, Row row);
    void removeRow(size_t index);
    // Moves the row at `from` to stand at `to` (both indexes of rows now).
    void moveRow(size_t from, size_t to);

    bool modified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }

private:
    std::vector<Row> rows_;
    bool modified_ = false;
};

// A new well as the window starts: sand, the 630 mm well, H 2 m, H0 1,5 m,
// no additional mass.
Row defaultRow(std::string name);

// The row as the window's inputs (the texts, the soil type and diameter
// boxes' texts), read as the batch checker reads a row of its table. The
// message "строка N, столбец «…»: …" when the row cannot be read
// (an unknown soil type, a preset with values of its own); `line` is the
// row's number in the messages.
std::optional<std::string> windowInputs(const Row& row, long line, cli::RowInputs& inputs);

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
};

RowResult evaluateRow(const Row& row, long line, bool designAnswers = true);

}  // namespace lists
