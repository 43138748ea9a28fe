#include "welltable/SheetRecords.h"

#include "calc/CalcErrors.h"
#include "calc/NumberText.h"
#include "welltable/ColumnLayout.h"

#include <charconv>
#include <cmath>

namespace welltable {

namespace {

using spreadsheet::SheetCell;

// The number of fields of a row: its cells up to the last that holds anything.
size_t filledLength(const std::vector<SheetCell>& row)
{
    size_t length = row.size();
    while (length > 0 && row[length - 1].kind == SheetCell::Kind::Empty)
        --length;
    return length;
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
        if (numberCellText(value) == text)
            return SheetCell::ofNumber(value);
    } catch (const calc::ConversionError&) {
        // not a number: kept as the text it is
    }
    return SheetCell::ofText(std::string(text));
}

std::string columnLetters(size_t column)
{
    std::string letters;
    for (size_t n = column + 1; n > 0; n = (n - 1) / 26)
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    return letters;
}

SheetRecordSource::SheetRecordSource(const spreadsheet::Sheet& sheet)
    : sheet_(sheet), place_("лист «" + sheet.name + "», ")
{
}

bool SheetRecordSource::next(TableRecord& record)
{
    while (row_ < sheet_.rows.size() && filledLength(sheet_.rows[row_]) == 0)
        ++row_;
    if (row_ == sheet_.rows.size())
        return false;
    const std::vector<SheetCell>& row = sheet_.rows[row_];
    const size_t length = filledLength(row);
    record.line = static_cast<long>(row_) + 1;
    record.error.reset();
    record.fieldCount = length;
    record.fields.resize(std::min(length, fieldLimit_));
    for (size_t i = 0; i < record.fields.size(); ++i) {
        const SheetCell& cell = row[i];
        std::string& field = record.fields[i];
        switch (cell.kind) {
        case SheetCell::Kind::Number:
            field = numberCellText(cell.number);
            break;
        case SheetCell::Kind::Text:
            field = cell.text;
            break;
        case SheetCell::Kind::Empty:
            field.clear();
            if (!headerRead_) {
                throw HeaderError("строка " + std::to_string(record.line) + ", столбец " +
                                  columnLetters(i) +
                                  ": пустая ячейка заголовка; у каждого столбца должно быть "
                                  "своё имя (объединённые ячейки в заголовке не допускаются)");
            }
            break;
        }
    }
    headerRead_ = true;
    ++row_;
    return true;
}

}  // namespace welltable
