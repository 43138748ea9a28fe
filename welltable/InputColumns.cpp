#include "welltable/InputColumns.h"

#include "welltable/ColumnLayout.h"
#include "welltable/RowOutcome.h"

#include <algorithm>

namespace welltable {

std::vector<Column> inputColumnsOf(const ColumnLayout& layout)
{
    constexpr Column kAlways[] = {Column::Name, Column::Soil, Column::Diameter,
                                  Column::H,    Column::H0,   Column::MDop};
    std::vector<Column> columns;
    for (size_t i = 0; i < kColumnCount; ++i) {
        const auto column = static_cast<Column>(i);
        if (layout.has(column) || std::ranges::find(kAlways, column) != std::end(kAlways))
            columns.push_back(column);
    }
    return columns;
}

std::string_view inputTextOf(const RowOutcome& outcome, Column column)
{
    const bool level = column == Column::H || column == Column::H0;
    if (outcome.layout && outcome.source) {
        // A blank H or H0 that the elevations gave is shown as the check took it.
        const auto field = outcome.layout->field(*outcome.source, column);
        if (field && !(level && field->empty() && outcome.inputs))
            return *field;
    }
    if (outcome.inputs && column == Column::H)
        return outcome.inputs->texts.wellHeight;
    if (outcome.inputs && column == Column::H0)
        return outcome.inputs->texts.waterLevel;
    return {};
}

}  // namespace welltable
