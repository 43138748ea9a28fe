/*
 * Builds the messages that tell the user why a workbook cannot be read. The PartError of a single
 * part passes through unreadablePart, which adds the workbook and the sheet and picks the wording
 * by kind. The other functions cover failures of the whole file and the way limits are written.
 */
#include "spreadsheet/WorkbookErrors.h"

#include "spreadsheet/ReadingLimits.h"
#include "text/Quoted.h"

namespace spreadsheet {


std::string groupedNumber(unsigned long long value)
{
    std::string digits = std::to_string(value);
    // Spaces go in from the right, so an insertion never moves the places still to come: "1048576"
    // becomes "1048 576", then "1 048 576". Three digits or fewer stay as they are.
    for (size_t at = digits.size(); at > 3; at -= 3)
        digits.insert(at - 3, " ");
    return digits;
}

std::string longerThanCellLimit()
{
    return "длиннее " + groupedNumber(kMaxCellCharacters) + " знаков — больше, чем вмещает ячейка Excel";
}

SpreadsheetError damagedWorkbook(const std::string& path, const std::string& detail)
{
    return SpreadsheetError("книга " + text::quoted(path) + " повреждена или записана не полностью (" +
                            detail + "); откройте её в Excel и сохраните заново");
}

SpreadsheetError notWorkbook(const std::string& path)
{
    return SpreadsheetError("файл " + text::quoted(path) + " не является книгой Excel (.xlsx)");
}

SpreadsheetError protectedWorkbook(const std::string& path)
{
    return SpreadsheetError("книга " + text::quoted(path) +
                            " защищена паролем: снимите пароль и сохраните её как книгу Excel (.xlsx)");
}

SpreadsheetError unreadablePart(const std::string& path, const std::string& sheetName,
                                const PartError& error)
{
    // An empty name means that no sheet was concerned yet, as when the index itself is read; the
    // message then names the workbook alone.
    const std::string sheet = sheetName.empty() ? "" : "лист " + text::quoted(sheetName);
    if (error.kind() == PartError::Kind::Damaged)
        return damagedWorkbook(path, sheet.empty() ? error.what() : sheet + ", " + error.what());
    // A limit that was passed is no damage, so the advice to save the file anew is left out.
    return SpreadsheetError("книга " + text::quoted(path) + (sheet.empty() ? "" : ", " + sheet) +
                            " не прочитана: " + error.what());
}

}  // namespace spreadsheet
