#include "lists/WellList.h"

#include "welltable/ColumnAliases.h"

#include <algorithm>

namespace lists {

WellList::WellList()
    : rowLayout_(welltable::ColumnLayout::ofEveryColumn(welltable::russianColumnNames()))
{
}

void WellList::setRow(size_t index, Row row)
{
    Row& current = rows_.at(index);
    if (current == row)
        return;
    current = std::move(row);
    modified_ = true;
}

void WellList::insertRow(size_t at, Row row)
{
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(std::min(at, rows_.size())),
                 std::move(row));
    modified_ = true;
}

void WellList::removeRow(size_t index)
{
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
    modified_ = true;
}

void WellList::moveRow(size_t from, size_t to)
{
    if (from == to || from >= rows_.size() || to >= rows_.size())
        return;
    Row moved = std::move(rows_[from]);
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(from));
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
    modified_ = true;
}

void WellList::setFileColumns(const welltable::ColumnLayout& fileLayout)
{
    fileColumns_ = fileLayout.columnsInOrder();
    welltable::ColumnNames names = welltable::russianColumnNames();
    for (Column column : fileColumns_)
        names[static_cast<size_t>(column)] = fileLayout.nameOf(column);
    rowLayout_ = welltable::ColumnLayout::ofEveryColumn(names);
}

std::vector<Column> WellList::savedColumns() const
{
    std::vector<Column> columns = fileColumns_;
    for (size_t i = 0; i < welltable::kColumnCount; ++i) {
        const auto column = static_cast<Column>(i);
        if (std::ranges::find(columns, column) != columns.end())
            continue;
        const bool used = std::ranges::any_of(rows_, [column](const Row& row) {
            return !cellOf(row, column).empty();
        });
        if (used)
            columns.push_back(column);
    }
    return columns;
}

welltable::ColumnLayout WellList::savedLayout() const
{
    welltable::TableRecord header;
    header.line = 1;
    for (Column column : savedColumns())
        header.fields.push_back(nameOf(column));
    header.fieldCount = header.fields.size();
    return welltable::ColumnLayout(header);
}

}  // namespace lists
