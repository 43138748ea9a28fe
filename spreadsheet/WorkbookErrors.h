#pragma once

#include "spreadsheet/Sheet.h"

#include <string>

namespace spreadsheet {

// Why a part of a workbook could not be read, before the message names the
// workbook and the sheet: the part is damaged (not well-formed, a cell that
// means nothing), or it goes past one of the reading limits
// (ReadingLimits.h). `detail` says what, in the user's words.
class PartError : public std::runtime_error {
public:
    enum class Kind { Damaged, Limit };
    PartError(Kind kind, const std::string& detail) : std::runtime_error(detail), kind_(kind) {}
    Kind kind() const { return kind_; }

private:
    Kind kind_;
};

// The messages of a workbook that cannot be read, each naming the file and,
// where one is concerned, the sheet.
SpreadsheetError damagedWorkbook(const std::string& path, const std::string& detail);
SpreadsheetError notWorkbook(const std::string& path);
SpreadsheetError protectedWorkbook(const std::string& path);
SpreadsheetError unreadablePart(const std::string& path, const std::string& sheetName,
                                const PartError& error);

// 32767 as "32 767": how the messages write a limit.
std::string groupedNumber(unsigned long long value);

// "длиннее 32 767 знаков": a value past kMaxCellCharacters.
std::string longerThanCellLimit();

}  // namespace spreadsheet
