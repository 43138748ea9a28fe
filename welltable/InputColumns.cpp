#include "welltable/InputColumns.h"

#include "welltable/ColumnLayout.h"
#include "welltable/RowOutcome.h"

#include "calc/Blanks.h"
#include "calc/CalcErrors.h"
#include "calc/NumberText.h"

#include <algorithm>
#include <cmath>

namespace welltable {

std::vector<Column> inputColumnsOf(const ColumnLayout& layout)
{
    constexpr Column kAlways[] = {Column::Name, Column::Soil, Column::Diameter,
                                  Column::H,    Column::H0,   Column::MDop};
    std::vector<Column> columns;
    for (size_t i = 0; i < kColumnCount; ++i) {
        const auto column = static_cast<Column>(i);
        if (layout.has(column) || std::ranges::find(kAlways, column) != std::end(kAlways))
            columns.push_back(column);
    }
    return columns;
}

std::string_view inputTextOf(const RowOutcome& outcome, Column column)
{
    const bool level = column == Column::H || column == Column::H0;
    if (outcome.layout && outcome.source) {
        // A blank H or H0 that the elevations gave is shown as the check took it.
        const auto field = outcome.layout->field(*outcome.source, column);
        if (field && !(level && field->empty() && outcome.inputs))
            return *field;
    }
    if (outcome.inputs && column == Column::H)
        return outcome.inputs->texts.wellHeight;
    if (outcome.inputs && column == Column::H0)
        return outcome.inputs->texts.waterLevel;
    return {};
}

namespace {

// The digits after the decimal separator of a number text; -1 for a number
// with an exponent, which keeps its column's format.
int typedDecimals(std::string_view number)
{
    if (number.find_first_of("eE") != std::string_view::npos)
        return -1;
    const size_t separator = number.find_first_of(",.");
    return separator == std::string_view::npos ? 0 : static_cast<int>(number.size() - separator - 1);
}

// True for a text that may be a number: digits, signs, separators and
// exponents only, one digit at least. Words ("песок") and empty cells are
// told at once, without a conversion that fails.
bool mayBeNumber(std::string_view text)
{
    return std::any_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           text.find_first_not_of("0123456789+-.,eE") == std::string_view::npos;
}

}  // namespace

spreadsheet::SheetCell inputCellOf(std::string_view text)
{
    const std::string_view number = calc::trimBlanks(text);
    if (!mayBeNumber(number))
        return spreadsheet::SheetCell::ofText(std::string(text));
    for (const char separator : {calc::kDecimalComma, calc::kDecimalPoint}) {
        try {
            const double value = calc::parseNumber(number, separator);
            if (std::isfinite(value))
                return spreadsheet::SheetCell::ofNumber(value, typedDecimals(number));
        } catch (const calc::ConversionError&) {
        }
    }
    return spreadsheet::SheetCell::ofText(std::string(text));
}

}  // namespace welltable
