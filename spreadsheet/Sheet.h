#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace spreadsheet {

// One cell as a workbook stores it. A formula is its last computed value, a
// boolean is the text a Russian spreadsheet shows («ИСТИНА», «ЛОЖЬ»). A
// number that the cell's format shows as a date or a time is a date: its
// serial day, and the date as the sheet shows it («01.01.2025»).
struct SheetCell {
    enum class Kind { Empty, Number, Text, Date };
    Kind kind = Kind::Empty;
    // A number written to a workbook (ResultsWorkbook.h): the decimals it is
    // shown with, as typed ("3,20": 2); -1: as its column's format says.
    // (Beside the kind, it takes no room of its own.)
    int writtenDecimals = -1;
    double number = 0;
    std::string text;

    static SheetCell ofNumber(double value) { return {Kind::Number, -1, value, {}}; }
    static SheetCell ofNumber(double value, int decimals) { return {Kind::Number, decimals, value, {}}; }
    static SheetCell ofText(std::string value) { return {Kind::Text, -1, 0, std::move(value)}; }
    static SheetCell ofDate(double serial, std::string shown)
    {
        return {Kind::Date, -1, serial, std::move(shown)};
    }
};

// One row of a worksheet that holds a value, as SheetReader hands it on.
struct SheetRow {
    long number = 0;  // the sheet's row number, from 1
    // The cells from column A on, up to the last that holds a value within
    // the reader's column limit; the cells between are empty.
    std::vector<SheetCell> cells;
    // The columns up to the last cell holding a value, kept or not.
    size_t extent = 0;
    // "текст ячейки B5 не в кодировке UTF-8" for the first cell whose text
    // had such bytes (they are replaced with U+FFFD); nothing for a sound row.
    std::optional<std::string> textFault;
};

// A workbook that cannot be read or written; the message says so in words
// for the user and names the file (and the sheet, where one is concerned).
class SpreadsheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace spreadsheet
