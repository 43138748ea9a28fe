#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace spreadsheet {

// A cell's place in a sheet, both counted from zero.
struct CellPosition {
    long column = 0;
    long row = 0;
};

// "C5" as column 2, row 4; nothing for a malformed reference.
std::optional<CellPosition> cellPosition(std::string_view reference);

// The Excel name of a column counted from zero: 0 is "A", 27 is "AB".
std::string columnLetters(size_t column);

// The Excel name of a cell, both counted from zero: "C5" for (2, 4).
std::string cellName(long column, long row);

}  // namespace spreadsheet
