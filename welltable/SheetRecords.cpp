/*
 * Reads a workbook's sheet row by row into table records, and chooses the cell type when a table
 * text goes back to a sheet. Each call of next refills one row buffer and turns its cells into
 * field texts according to their kind. A field limit, set before the rows it should affect, cuts
 * the fields kept but not the count reported. numberCellText serves both directions, which lets a
 * written number read back as the same text.
 */
#include "welltable/SheetRecords.h"

#include "calc/CalcErrors.h"
#include "calc/NumberText.h"
#include "spreadsheet/CellReference.h"
#include "welltable/ColumnLayout.h"
#include "welltable/TableFiles.h"

#include <charconv>
#include <cmath>

namespace welltable {

namespace {

using spreadsheet::SheetCell;

// Runs `read` with the workbook's own faults as the table's.
template <typename Read>
auto asTableError(Read read)
{
    // Wraps both the opening and each later read, as a fault may surface at either; other
    // exceptions pass through unchanged.
    try {
        return read();
    } catch (const spreadsheet::SpreadsheetError& e) {
        throw TableError(e.what());
    }
}

// What a record says of a date cell where a number belongs: «ячейка E5
// содержит дату 01.01.2025; введите число». A date as shown holds its day
// with dots; a time alone has none.
std::string dateMessage(size_t column, long row, const std::string& shown)
{
    const bool time = shown.find('.') == std::string::npos;
    // The sheet's row numbers start at 1 and cellName counts from 0: column 4 of row 5 is E5.
    return "ячейка " + spreadsheet::cellName(static_cast<long>(column), row - 1) + " содержит " +
           (time ? "время " : "дату ") + shown + "; введите число";
}

}  // namespace

std::string numberCellText(double value)
{
    char text[64];
    const double magnitude = std::fabs(value);
    // Fixed notation where a user would type it, else scientific.
    const auto format = value == 0 || (magnitude >= 1e-5 && magnitude < 1e15)
                            ? std::chars_format::fixed
                            : std::chars_format::scientific;
    // Without a precision, to_chars writes the shortest digits that restore the value: 0.1 gives
    // "0.1", then "0,1".
    const auto written = std::to_chars(text, text + sizeof text, value, format);
    std::string result(text, written.ptr);
    for (char& c : result) {
        if (c == '.')
            c = calc::kDecimalComma;
        else if (c == 'e')
            c = 'E';
    }
    return result;
}

spreadsheet::SheetCell cellOfText(std::string_view text)
{
    try {
        const double value = calc::parseNumber(text);
        // Comparing the texts keeps the spelling: "1,50" would come back as "1,5", so it stays a
        // text cell.
        if (numberCellText(value) == text)
            return SheetCell::ofNumber(value);
    } catch (const calc::ConversionError&) {
        // not a number: kept as the text it is
    }
    return SheetCell::ofText(std::string(text));
}

SheetRecordSource::SheetRecordSource(const std::string& path, const std::string& sheetName)
    : reader_(asTableError([&] { return std::make_unique<spreadsheet::SheetReader>(path, sheetName); })),
      place_("лист «" + reader_->sheetName() + "», ")
{
}

void SheetRecordSource::limitFields(size_t limit)
{
    // At least one field is kept, even for a limit of 0.
    fieldLimit_ = limit == 0 ? 1 : limit;
    reader_->limitColumns(fieldLimit_);
}

bool SheetRecordSource::next(TableRecord& record)
{
    if (!asTableError([&] { return reader_->next(row_); }))
        return false;
    record.line = row_.number;
    record.error.reset();
    if (row_.textFault)
        record.error = "строка " + std::to_string(row_.number) + ": " + *row_.textFault;
    record.dateFields.clear();
    // With a limit of 10, a row reaching column 12 has a fieldCount of 12 but 10 fields, and the
    // flag below is set.
    record.fieldCount = row_.extent;
    // The extent ends with the last cell holding a value.
    record.textPastKeptFields = row_.extent > fieldLimit_;
    record.fields.resize(std::min(row_.extent, fieldLimit_));
    for (size_t i = 0; i < record.fields.size(); ++i) {
        std::string& field = record.fields[i];
        if (i >= row_.cells.size()) {
            // The caller may pass the same record again, so the previous row's text has to go.
            field.clear();
            continue;
        }
        SheetCell& cell = row_.cells[i];
        switch (cell.kind) {
        case SheetCell::Kind::Number:
            field = numberCellText(cell.number);
            break;
        case SheetCell::Kind::Date:
            // The message is built before the swap, which takes the shown date out of the cell.
            record.dateFields.push_back({i, dateMessage(i, record.line, cell.text)});
            field.swap(cell.text);
            break;
        case SheetCell::Kind::Text:
            field.swap(cell.text);
            break;
        case SheetCell::Kind::Empty:
            field.clear();
            if (!headerRead_) {
                throw HeaderError("строка " + std::to_string(record.line) + ", столбец " +
                                  spreadsheet::columnLetters(i) +
                                  ": пустая ячейка заголовка; у каждого столбца должно быть "
                                  "своё имя (объединённые ячейки в заголовке не допускаются)");
            }
            break;
        }
    }
    headerRead_ = true;
    return true;
}

}  // namespace welltable
