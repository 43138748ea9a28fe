#pragma once

#include "welltable/ColumnLayout.h"
#include "welltable/WellRow.h"

#include <string>
#include <vector>

// A list of wells as the window edits it: one row of texts per well in every
// column of the well table (welltable/WellRow.h), and the columns of the
// file it came from, so that a list saved again keeps the user's column
// names and order.
namespace lists {

using welltable::Column;
using welltable::Row;
using welltable::cellOf;

// The rows and whether they changed since the list was read or saved.
class WellList {
public:
    WellList();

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

    // The columns of the file the list was read from, as that file's header
    // named and ordered them. A column the file did not have is called by
    // its first Russian name (welltable/ColumnAliases.h).
    void setFileColumns(const welltable::ColumnLayout& fileLayout);
    const std::vector<Column>& fileColumns() const { return fileColumns_; }
    // The layout of a row of the list, naming its columns as the file did:
    // for messages about its rows.
    const welltable::ColumnLayout& rowLayout() const { return rowLayout_; }
    const std::string& nameOf(Column column) const { return rowLayout_.nameOf(column); }

    // The columns a file of the list holds: the file's own, in its order,
    // then those the list gained (a value in some row), in the table's order.
    std::vector<Column> savedColumns() const;
    // The header of such a file, as a layout.
    welltable::ColumnLayout savedLayout() const;

private:
    std::vector<Row> rows_;
    bool modified_ = false;
    std::vector<Column> fileColumns_;
    welltable::ColumnLayout rowLayout_;
};

}  // namespace lists
