#pragma once

#include <QString>

#include <array>

// The columns that both input grids share.
namespace grid_columns {

inline constexpr int kSymbol = 0, kValue = 1, kUnit = 2, kDescription = 3;
inline constexpr int kSymbolWidth = 60, kValueWidth = 60, kUnitWidth = 80;
inline constexpr int kSoilDescriptionWidth = 180, kWellDescriptionWidth = 185;

// Only the value column takes what the user types.
inline bool discardsCharacters(int column) { return column != kValue; }

inline std::array<QString, 4> headerTexts()
{
    return {QStringLiteral("Параметр"), QStringLiteral("Значение"),
            QStringLiteral("Размерность"), QStringLiteral("Краткое описание")};
}

}  // namespace grid_columns
