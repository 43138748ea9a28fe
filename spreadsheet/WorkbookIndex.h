#pragma once

#include <string>
#include <vector>

namespace spreadsheet {

class Archive;

// A sheet as the workbook lists it: its name and the part that holds it.
struct SheetEntry {
    std::string name;
    std::string entry;  // "xl/worksheets/sheet1.xml"; empty when no part is named
};

// What a workbook says of itself before any sheet is read: its sheets in
// order (xl/workbook.xml), the parts its cells need, and its date system.
struct WorkbookIndex {
    std::vector<SheetEntry> sheets;
    std::string sharedStringsEntry = "xl/sharedStrings.xml";
    std::string stylesEntry = "xl/styles.xml";
    bool from1904 = false;  // dates count from 1904, not 1900
};

// Opens the workbook at `path` in `archive` and reads its index. Throws
// SpreadsheetError when the file is no workbook (a text, an OpenDocument
// spreadsheet, an Excel 97-2003 book), is protected with a password
// (Excel's own encryption, or a zip file made with one), is damaged, or has
// no sheet.
WorkbookIndex openWorkbook(const std::string& path, Archive& archive);

}  // namespace spreadsheet
