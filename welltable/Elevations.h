#pragma once

#include "calc/InputTexts.h"
#include "welltable/Columns.h"

#include <optional>
#include <string>
#include <string_view>

// The elevations of a designed line give a well's levels: H = z_ground −
// z_bottom, H0 = z_ground − z_gw, subtracted exactly on their texts
// (calc/DecimalText.h), so that the check sees the texts a user would have
// typed: 102,30 − 99,10 is 3,20.
namespace welltable {

// A row's elevations as it gives them, blanks trimmed; empty where not given.
struct RowElevations {
    std::string_view ground;  // z_ground: the ground (the rim) at the well
    std::string_view bottom;  // z_bottom: the well's bottom (the sump)
    // z_gw: the row's own groundwater elevation, or the line's
    std::string_view water;
    bool waterOfLine = false;  // `water` is the line's, not the row's own
};

// The H and H0 a row types itself: the column's text, nothing when the
// table has no such column.
struct TypedLevels {
    std::optional<std::string_view> height;
    std::optional<std::string_view> level;
};

// Why the elevations give no levels: the message, without the row's line,
// and the column at fault.
struct ElevationProblem {
    std::string message;
    Column column;
};

// Writes texts.wellHeight and texts.waterLevel from the row. Where the
// elevations give a level, a level the row also types must agree with it
// (else the problem names both); where they give none, the typed level is
// taken, or the window's initial one when the table has no such column. A
// row whose elevations are half given (a ground without a bottom, a
// groundwater elevation without a ground) and that types no level is a
// problem, and so is a bottom at or above the ground. `names` are the
// table's names of the columns, for the messages.
std::optional<ElevationProblem> readLevels(const RowElevations& elevations,
                                           const TypedLevels& typed, const ColumnNames& names,
                                           calc::InputTexts& texts);

// The H and H0 texts the check takes for a row of every column
// (WellRow.h's Row, as `cells` gives them): the typed text, or the
// difference of the elevations; empty where they give none.
std::string shownLevel(std::string_view typed, std::string_view ground, std::string_view other);

}  // namespace welltable
