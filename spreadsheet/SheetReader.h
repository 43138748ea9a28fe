#pragma once

#include "spreadsheet/Sheet.h"

#include <memory>
#include <string>
#include <vector>

namespace spreadsheet {

// Reads one worksheet of an Excel workbook (.xlsx, Office Open XML) row by
// row, as a text table is read line by line: the first sheet, or the one
// named. Strings (shared and inline), numbers, dates (numbers in a date or
// time format, and date cells), booleans, error values and the cached
// results of formulas are read. Memory stays bounded whatever the workbook
// holds: the shared strings are kept (at most kMaxSharedStringsBytes), the
// rest is read as it comes, one row at a time (ReadingLimits.h).
//
// Throws SpreadsheetError when the file is not a workbook, is damaged or cut
// short, is protected with a password, has no such sheet or an empty one, or
// goes past a reading limit; the message names the workbook, the sheet and,
// for damage, the cell where one is concerned. Damage may be found on the
// way, by next().
class SheetReader {
public:
    explicit SheetReader(const std::string& path, const std::string& sheetName = {});
    SheetReader(const SheetReader&) = delete;
    SheetReader& operator=(const SheetReader&) = delete;
    ~SheetReader();

    const std::string& sheetName() const;
    // Keeps at most `limit` columns of each following row; the cells past
    // them are counted in SheetRow::extent only.
    void limitColumns(size_t limit);
    // Fills `row` with the next row holding a value; false at the sheet's end.
    bool next(SheetRow& row);

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The names of the workbook's sheets in their order. Throws SpreadsheetError
// as SheetReader does when the file is no workbook.
std::vector<std::string> workbookSheetNames(const std::string& path);

}  // namespace spreadsheet
