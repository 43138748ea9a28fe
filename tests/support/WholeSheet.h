#pragma once

#include "spreadsheet/SheetReader.h"

#include <string>
#include <vector>

namespace testsupport {

// A worksheet read back whole, as the tests compare it: row i is the sheet's
// row i + 1, a gap in the sheet is left as empty rows, and a row ends with
// its last cell that holds a value.
struct WholeSheet {
    std::string name;
    std::vector<std::vector<spreadsheet::SheetCell>> rows;
};

inline WholeSheet readWholeSheet(const std::string& path, const std::string& sheetName = {})
{
    spreadsheet::SheetReader reader(path, sheetName);
    WholeSheet sheet{reader.sheetName(), {}};
    for (spreadsheet::SheetRow row; reader.next(row);) {
        sheet.rows.resize(static_cast<size_t>(row.number));
        sheet.rows.back() = std::move(row.cells);
    }
    return sheet;
}

}  // namespace testsupport
