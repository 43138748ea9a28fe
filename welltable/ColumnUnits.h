#pragma once

#include "welltable/Columns.h"

#include <optional>
#include <string_view>

// The units the well table's numbers are in, and the units a header names
// after a column's name, as Excel users and the program's own summary table
// write them: «H, м», «m_доп, кг», «Диаметр, мм».
namespace welltable {

enum class ColumnUnit {
    None,                     // a name, a soil type, a note
    Metre,                    // heights, diameters D and d, elevations
    Millimetre,               // the catalogue's well diameter
    Kilogram,                 // masses
    Degree,                   // friction angles
    KilonewtonPerCubicMetre,  // unit weights of the soil
};

// The unit the values of `column` are read in.
ColumnUnit unitOf(Column column);

// How a message writes the unit: "м", "мм", "кг", "°", "кН/м³".
std::string_view unitSymbol(ColumnUnit unit);

// The unit a header writes (Russian or Latin, any case, blanks ignored:
// "м", "m", "мм", "кг", "°", "град", "кН/м3", "kN/m³"…); nothing for a text
// that names none of them.
std::optional<ColumnUnit> unitNamed(std::string_view text);

}  // namespace welltable
