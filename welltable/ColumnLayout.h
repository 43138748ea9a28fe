#pragma once

#include "calc/InputTexts.h"
#include "welltable/Columns.h"
#include "welltable/TableRecord.h"

#include <array>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace welltable {

// A header that cannot be used: an unknown, empty or repeated column name.
class HeaderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Why a row cannot become the inputs of a check: the message starts with
// "строка N: " and names the column, if one is at fault.
struct RowProblem {
    std::string message;
    std::optional<Column> column;
};

// One row's inputs: the texts a user would have typed into the window, and
// the soil type chosen, which gives the drawing its soil colour.
struct RowInputs {
    calc::InputTexts texts;
    bool freeSoil = false;  // "произвольный" rather than "песок"
    // The soil type and diameter boxes as the window would show them.
    std::string soilTypeText;
    std::string diameterText;
    // The presets the soil and the well table hold, with the box's text
    // (nothing: the row's own texts). A row of the same preset as the row
    // before copies nothing.
    const void* soilPreset = nullptr;
    const void* wellPreset = nullptr;
};

// Where each column stands in the rows, and what the header calls it, from
// the header record. The one reading of a header for every door: a name is
// the batch checker's own or a Russian alias (ColumnAliases.h), may be
// followed by the unit the column is read in («H, м», ColumnUnits.h), and
// names its column once; empty names after the last (a `;` after it, as
// some programs end every line, or several, as Excel writes them for
// columns other rows reached) are no columns.
class ColumnLayout {
public:
    explicit ColumnLayout(const TableRecord& header);  // throws HeaderError

    // The layout of a row holding every column in the table's own order,
    // named `names` in the messages.
    static ColumnLayout ofEveryColumn(const ColumnNames& names = batchColumnNames());

    // Fills `inputs` with the row's texts as a user would have typed them
    // into the window: the soil and well presets fill the tables, absent H
    // and H0 take the window's initial texts, an absent or empty m_dop leaves
    // the switch off. Every member is written, so one RowInputs serves row
    // after row without new memory. The problem when the row cannot be read
    // (`inputs` is then partly written), nothing when it was.
    std::optional<RowProblem> readInputs(const TableRecord& row, RowInputs& inputs) const;

    // The row's name, empty when the column is absent or the row is short.
    std::string_view name(const TableRecord& row) const;

    // The text of `column` in `row`: nothing when the table has no such
    // column, empty when the row is short of it.
    std::optional<std::string_view> field(const TableRecord& row, Column column) const;

    // The groundwater elevation of the whole line (flotation-check
    // --groundwater-elevation): H0 = z_ground − it for every row that gives
    // neither its own z_gw nor its H0. Throws HeaderError when the table has
    // no ground elevations (z_ground) to measure it from.
    void setLineGroundwaterElevation(std::string elevation);
    // The groundwater elevation the check takes for `row`: its own z_gw, or
    // else the line's unless the row gives its H0; empty when none.
    std::string_view groundwaterElevation(const TableRecord& row) const;
    // The row's elevations give its H (it has z_ground or z_bottom) or its H0
    // (a groundwater elevation): the window's initial texts do not stand in.
    bool elevationsGiveHeight(const TableRecord& row) const;
    bool elevationsGiveLevel(const TableRecord& row) const;

    bool has(Column column) const { return index_[static_cast<size_t>(column)].has_value(); }
    // The table's columns in the header's order.
    const std::vector<Column>& columnsInOrder() const { return order_; }
    // What the header calls each column; the batch checker's name for the
    // columns it does not have.
    const ColumnNames& names() const { return names_; }
    const std::string& nameOf(Column column) const { return names_[static_cast<size_t>(column)]; }

    // The column whose text `unconvertible` is, among those the calculation
    // converts, in the order it converts them (H0, H, d, D, h_tel, h_kon,
    // h_kin, h_kol, gamma, gamma_gw, phi, phi0, phi_gw, phi0_gw, m_kin, m_kol,
    // m_kon, m_dop): the first that came from the row, does not convert, and
    // reads `unconvertible`. Nothing when no column of the row holds it.
    std::optional<Column> unconvertibleColumn(const RowInputs& inputs,
                                              std::string_view unconvertible) const;

private:
    ColumnLayout() = default;
    std::optional<Column> columnAt(size_t field) const;
    void noteElevations();
    // The text of `column` as a value: without blanks and no-break spaces
    // around it (unless it is nothing else).
    std::optional<std::string_view> value(const TableRecord& row, Column column) const;
    // The text without blanks and no-break spaces around it.
    std::string_view trimmedField(const TableRecord& row, Column column) const;
    std::optional<RowProblem> readLevels(const TableRecord& row, calc::InputTexts& texts) const;

    std::array<std::optional<size_t>, kColumnCount> index_;
    std::vector<Column> order_;
    ColumnNames names_ = batchColumnNames();
    size_t columnCount_ = 0;
    // The table has elevation columns: only then does a row take the
    // elevations' path, so a table without them pays nothing for it.
    bool elevations_ = false;
    std::string lineGroundwater_;
};

}  // namespace welltable
