#include "lists/WindowRow.h"

#include "welltable/Elevations.h"

#include <string>

namespace lists {

namespace {

using welltable::Column;
using welltable::cellOf;

// The row's H or H0 (`level`, with the elevation `lower` below the ground
// that gives it) when the window shows `shown`: the window's text, unless
// the row's elevations give that very level; then the elevations give it
// again (a level the row types stays only where it is that one).
std::string levelFromWindow(const welltable::Row& row, const std::string& shown, Column level,
                            Column lower)
{
    const std::string fromElevations =
        welltable::shownLevel({}, cellOf(row, Column::ZGround), cellOf(row, lower));
    if (fromElevations.empty() || shown != fromElevations)
        return shown;
    const std::string& own = cellOf(row, level);
    return own == shown ? own : std::string();
}

}  // namespace

welltable::Row rowWithWindowInputs(const welltable::Row& row, const welltable::Row& window)
{
    welltable::Row merged = row;
    // A well's own inputs, after its name.
    constexpr auto kFirst = static_cast<size_t>(Column::Name) + 1;
    for (size_t i = kFirst; i < welltable::kWellInputColumnCount; ++i) {
        const auto column = static_cast<Column>(i);
        if (column != Column::H && column != Column::H0)
            cellOf(merged, column) = cellOf(window, column);
    }
    cellOf(merged, Column::H) =
        levelFromWindow(row, cellOf(window, Column::H), Column::H, Column::ZBottom);
    cellOf(merged, Column::H0) =
        levelFromWindow(row, cellOf(window, Column::H0), Column::H0, Column::ZGw);
    return merged;
}

}  // namespace lists
