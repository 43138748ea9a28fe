#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace spreadsheet {

// One cell as a workbook stores it. Dates are numbers (the serial day), a
// formula is its last computed value, a boolean is the text a Russian
// spreadsheet shows («ИСТИНА», «ЛОЖЬ»).
struct SheetCell {
    enum class Kind { Empty, Number, Text };
    Kind kind = Kind::Empty;
    double number = 0;
    std::string text;

    static SheetCell ofNumber(double value) { return {Kind::Number, value, {}}; }
    static SheetCell ofText(std::string value) { return {Kind::Text, 0, std::move(value)}; }
};

// A worksheet's cells by row, from the first row and column on: row i is the
// sheet's row i + 1, a gap in the sheet is left as empty rows and cells, and
// a row ends with its last stored cell.
struct Sheet {
    std::string name;
    std::vector<std::vector<SheetCell>> rows;
};

// A workbook that cannot be read or written; the message says so in words
// for the user and names the file (and the sheet, where one is concerned).
class SpreadsheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace spreadsheet
