/*
 * Converts between spreadsheet cell names and zero-based positions, treating column letters as
 * base-26 digits that run from 1 to 26.
 */
#include "spreadsheet/CellReference.h"

#include <charconv>

namespace spreadsheet {

std::optional<CellPosition> cellPosition(std::string_view reference)
{
    long column = 0;
    size_t i = 0;
    for (; i < reference.size() && reference[i] >= 'A' && reference[i] <= 'Z' && i < 3; ++i)
        column = column * 26 + (reference[i] - 'A' + 1);
    long row = 0;
    const char* end = reference.data() + reference.size();
    const auto parsed = std::from_chars(reference.data() + i, end, row);
    // Refuses a missing letter or digit, trailing characters, a row too big for long, and a fourth
    // letter, which from_chars cannot read.
    if (i == 0 || parsed.ec != std::errc() || parsed.ptr != end || row < 1)
        return std::nullopt;
    return CellPosition{column - 1, row - 1};
}

std::string columnLetters(size_t column)
{
    std::string letters;
    // With no zero digit, each step subtracts one first: column 27 gives B, then A, so "AB".
    for (size_t n = column + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}

std::string cellName(long column, long row)
{
    return columnLetters(static_cast<size_t>(column)) + std::to_string(row + 1);
}

}  // namespace spreadsheet
