#pragma once

#include "spreadsheet/Sheet.h"

#include <string>
#include <vector>

namespace spreadsheet {

// Reads one worksheet of an Excel workbook (.xlsx, Office Open XML): the
// first sheet, or the one named `sheetName`. Strings (shared and inline),
// numbers, booleans, error values and the cached results of formulas are
// read; styles are not. Throws SpreadsheetError when the file is not a
// workbook, is damaged or cut short, is protected with a password, has no
// such sheet, or the sheet holds no cell.
Sheet readWorkbookSheet(const std::string& path, const std::string& sheetName = {});

// The names of the workbook's sheets in their order. Throws SpreadsheetError
// as readWorkbookSheet does when the file is no workbook.
std::vector<std::string> workbookSheetNames(const std::string& path);

}  // namespace spreadsheet
