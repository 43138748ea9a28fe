#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace welltable {

// The columns of the well table: every input of one well's check, the
// elevations that give H and H0 (z_ground − z_bottom, z_ground − z_gw), and
// what an imported network says of a well (its network, a note). A table
// may hold them in any order and leave any out.
enum class Column {
    Name, Soil, Gamma, Phi, Phi0, PhiGw, Phi0Gw, GammaGw, Diameter,
    MKin, MKol, MKon, HKin, HKol, HKon, HTel, DOuter, DTelescope, H, H0, MDop,
    ZGround, ZBottom, ZGw, Network, Note,
    Count
};

inline constexpr size_t kColumnCount = static_cast<size_t>(Column::Count);

// The names of the columns as the batch checker's table spells them.
inline constexpr std::array<std::string_view, kColumnCount> kColumnNames{
    "name", "soil",  "gamma", "phi",   "phi0",  "phi_gw", "phi0_gw", "gamma_gw", "diameter",
    "m_kin", "m_kol", "m_kon", "h_kin", "h_kol", "h_kon", "h_tel",   "D",        "d",
    "H",     "H0",    "m_dop", "z_ground", "z_bottom", "z_gw", "network", "note"};

// The columns of a well's own inputs, Name to MDop: the template's.
inline constexpr size_t kWellInputColumnCount = static_cast<size_t>(Column::MDop) + 1;

// The elevations, in metres like H and H0.
inline constexpr std::array<Column, 3> kElevationColumns{Column::ZGround, Column::ZBottom,
                                                         Column::ZGw};

// The columns of the soil table's rows 1 to 6 and of the well table's rows
// 1 to 9 (calc::InputTexts::soil and ::well), which a preset fills.
inline constexpr std::array<Column, 6> kSoilColumns{Column::Gamma, Column::Phi,    Column::Phi0,
                                                    Column::PhiGw, Column::Phi0Gw, Column::GammaGw};
inline constexpr std::array<Column, 9> kWellColumns{Column::MKin, Column::MKol,   Column::MKon,
                                                    Column::HKin, Column::HKol,   Column::HKon,
                                                    Column::HTel, Column::DOuter, Column::DTelescope};

inline std::string_view columnName(Column column) { return kColumnNames[static_cast<size_t>(column)]; }

// What a table calls each of its columns, in the order of Column.
using ColumnNames = std::array<std::string, kColumnCount>;

// The batch checker's names of every column.
ColumnNames batchColumnNames();

}  // namespace welltable
