/*
 * Ties columns to the units their values are read in and recognises units written in a header.
 * unitOf says what a column expects, unitNamed reads what the header wrote, and unitSymbol gives
 * the spelling for messages. A caller compares the first two and refuses the header when they
 * differ.
 */
#include "welltable/ColumnUnits.h"

#include "welltable/ColumnAliases.h"

#include <array>
#include <string>

namespace welltable {

namespace {

struct UnitSpelling {
    std::string_view text;
    ColumnUnit unit;
};

// Entries must already be folded, in lower case and without blanks, because unitNamed folds just
// the text it is given: an entry «кН/м³» would never match.
constexpr std::array<UnitSpelling, 13> kUnitSpellings{{
    {"м", ColumnUnit::Metre},  // as comparableHeaderText gives them
    {"m", ColumnUnit::Metre},
    {"мм", ColumnUnit::Millimetre},
    {"mm", ColumnUnit::Millimetre},
    {"кг", ColumnUnit::Kilogram},
    {"kg", ColumnUnit::Kilogram},
    {"°", ColumnUnit::Degree},
    {"град", ColumnUnit::Degree},
    {"град.", ColumnUnit::Degree},
    {"кн/м³", ColumnUnit::KilonewtonPerCubicMetre},
    {"кн/м3", ColumnUnit::KilonewtonPerCubicMetre},
    {"kn/m³", ColumnUnit::KilonewtonPerCubicMetre},
    {"kn/m3", ColumnUnit::KilonewtonPerCubicMetre},
}};

}  // namespace

ColumnUnit unitOf(Column column)
{
    // Without a default label, compilers can warn when a new column is not handled.
    switch (column) {
    case Column::Gamma:
    case Column::GammaGw:
        return ColumnUnit::KilonewtonPerCubicMetre;
    case Column::Phi:
    case Column::Phi0:
    case Column::PhiGw:
    case Column::Phi0Gw:
        return ColumnUnit::Degree;
    // The nominal diameter is in millimetres, unlike DOuter and DTelescope, which are in metres.
    case Column::Diameter:
        return ColumnUnit::Millimetre;
    case Column::MKin:
    case Column::MKol:
    case Column::MKon:
    case Column::MDop:
        return ColumnUnit::Kilogram;
    case Column::HKin:
    case Column::HKol:
    case Column::HKon:
    case Column::HTel:
    case Column::DOuter:
    case Column::DTelescope:
    case Column::H:
    case Column::H0:
    case Column::ZGround:
    case Column::ZBottom:
    case Column::ZGw:
        return ColumnUnit::Metre;
    case Column::Name:
    case Column::Soil:
    case Column::Network:
    case Column::Note:
    case Column::Count:
        break;
    }
    return ColumnUnit::None;
}

std::string_view unitSymbol(ColumnUnit unit)
{
    // The views refer to string literals and stay valid.
    switch (unit) {
    case ColumnUnit::Metre: return "м";
    case ColumnUnit::Millimetre: return "мм";
    case ColumnUnit::Kilogram: return "кг";
    case ColumnUnit::Degree: return "°";
    case ColumnUnit::KilonewtonPerCubicMetre: return "кН/м³";
    case ColumnUnit::None: break;
    }
    return {};
}

std::optional<ColumnUnit> unitNamed(std::string_view text)
{
    // «кН / м3» becomes «кн/м3» and is found. Unknown or empty text gives nothing, which is
    // distinct from ColumnUnit::None.
    const std::string wanted = comparableHeaderText(text);
    for (const UnitSpelling& spelling : kUnitSpellings) {
        if (spelling.text == wanted)
            return spelling.unit;
    }
    return std::nullopt;
}

}  // namespace welltable
