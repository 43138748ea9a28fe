/*
 * Turns the XML events of a worksheet into rows of cells, one row at a time. The start and end
 * handlers track whether the parse is within a row, a cell and a value, and text gathers in value_
 * only while inText() holds. The end of a cell converts that text by the cell's type and puts it
 * into row_; the end of a row that holds a value marks row_ ready and pauses the parse. The row
 * must be taken with takeRow() before the parse goes on, since the next row starts by clearing
 * row_.
 */
#include "spreadsheet/WorksheetPart.h"

#include "spreadsheet/CellReference.h"
#include "spreadsheet/DateStyles.h"
#include "spreadsheet/SerialDates.h"
#include "spreadsheet/SharedStrings.h"
#include "text/Quoted.h"

#include <charconv>

namespace spreadsheet {

// Both tables are held by reference, so they must outlive the part.
WorksheetPart::WorksheetPart(const SharedStrings& sharedStrings, const DateStyles& styles, bool from1904)
    : sharedStrings_(sharedStrings), styles_(styles), from1904_(from1904)
{
}

bool WorksheetPart::takeRow(SheetRow& row)
{
    if (!rowReady_)
        return false;
    rowReady_ = false;
    // The swap hands the cells over without copying them; row_ gets the caller's old row, whose
    // cells startRow clears.
    std::swap(row, row_);
    return true;
}

bool WorksheetPart::inText() const
{
    // In an inline string the text inside rPh, a phonetic hint, is skipped, so that it does not
    // run into the cell's own text.
    return inValue_ || (inInlineText_ && phonetic_ == 0);
}

std::string WorksheetPart::cellHere() const { return cellName(column_, row_.number - 1); }

std::optional<std::string> WorksheetPart::place() const
{
    if (inCell_)
        return "ячейка " + cellHere();
    if (inRow_)
        return "строка " + std::to_string(row_.number);
    return std::nullopt;
}

void WorksheetPart::damaged(const std::string& what) { stop(PartError::Kind::Damaged, what); }

void WorksheetPart::start(std::string_view name, const XML_Char** attributes)
{
    if (name == "row") {
        startRow(attributes);
    } else if (name == "c" && inRow_) {
        startCell(attributes);
    } else if (!inCell_) {
        return;
    } else if (name == "v") {
        // The tag itself sets hasValue_, so an empty v element in a text cell still gives a cell,
        // with empty text.
        inValue_ = hasValue_ = true;
    } else if (name == "is") {
        inInline_ = hasValue_ = true;
    } else if (name == "t" && inInline_) {
        inInlineText_ = true;
    } else if (name == "rPh") {
        ++phonetic_;
    }
}

void WorksheetPart::end(std::string_view name)
{
    if (name == "row" && inRow_) {
        endRow();
    } else if (!inCell_) {
        return;
    } else if (name == "c") {
        endCell();
    } else if (name == "v") {
        inValue_ = false;
    } else if (name == "is") {
        inInline_ = false;
    } else if (name == "t") {
        inInlineText_ = false;
    } else if (name == "rPh") {
        --phonetic_;
    }
}

void WorksheetPart::text(std::string_view piece)
{
    if (inText() && !value_.append(piece))
        stop(PartError::Kind::Limit, "ячейка " + cellHere() + " " + longerThanCellLimit());
}

void WorksheetPart::startRow(const XML_Char** attributes)
{
    // Rows are numbered from 1; a row without its number follows the last,
    // unless its first cell names it.
    row_.cells.clear();
    row_.extent = 0;
    row_.textFault.reset();
    // After row 4 an unnumbered row is taken as 5; if its first cell is C7, startCell makes it 7.
    row_.number = lastRow_ + 1;
    rowNumbered_ = false;
    cellSeen_ = false;
    inRow_ = true;
    // One before the first column: startCell steps forward before it looks for a reference, so a
    // first cell without one lands in column 0.
    column_ = -1;
    if (const XML_Char* number = attribute(attributes, "r")) {
        const std::optional<long> parsed = wholeNumber<long>(number);
        if (!parsed || *parsed < 1) {
            damaged("номер строки " + text::quoted(number));
            return;
        }
        row_.number = *parsed;
        rowNumbered_ = true;
    }
    if (row_.number > kMaxRows) {
        stop(PartError::Kind::Limit, "строка " + std::to_string(row_.number) +
                                         " за пределами листа: в листе Excel не больше " +
                                         groupedNumber(kMaxRows) + " строк");
    }
}

void WorksheetPart::startCell(const XML_Char** attributes)
{
    const bool firstCell = !cellSeen_;
    cellSeen_ = true;
    ++column_;
    if (const XML_Char* reference = attribute(attributes, "r")) {
        // The message names the reference, not a cell.
        const std::optional<CellPosition> position = cellPosition(reference);
        if (!position) {
            damaged("строка " + std::to_string(row_.number) + ": ссылка на ячейку " + text::quoted(reference));
            return;
        }
        // Only the first cell may number the row. Later references must agree with that number: in
        // row 7 a cell B8 is damage.
        if (!rowNumbered_ && firstCell) {
            row_.number = position->row + 1;
            rowNumbered_ = true;
        }
        if (position->row + 1 != row_.number) {
            damaged("ячейка " + std::string(reference) + " стоит в строке " + std::to_string(row_.number));
            return;
        }
        column_ = position->column;
    }
    inCell_ = true;
    // The row is checked again because an unnumbered row may have got its number from its first
    // cell, after the check in startRow.
    if (column_ >= kMaxColumns || row_.number > kMaxRows) {
        stop(PartError::Kind::Limit, "ячейка " + cellHere() +
                                         " за пределами листа: в листе Excel не больше " +
                                         groupedNumber(kMaxColumns) + " столбцов (до XFD)");
        return;
    }
    const XML_Char* type = attribute(attributes, "t");
    const std::string_view typeName = type ? type : "n";
    type_ = typeName == "n"   ? Type::Number
            : typeName == "s" ? Type::SharedString
            : typeName == "b" ? Type::Boolean
            : typeName == "d" ? Type::Date
                              : Type::Text;  // inlineStr, str (a formula's text), e (an error value)
    const XML_Char* style = attribute(attributes, "s");
    const std::optional<size_t> styleIndex = style ? wholeNumber<size_t>(style) : std::nullopt;
    dateStyle_ = styleIndex && styles_.isDate(*styleIndex);
    value_.clear();
    hasValue_ = inValue_ = inInline_ = inInlineText_ = cellNotUtf8_ = false;
    phonetic_ = 0;
}

std::optional<SheetCell> WorksheetPart::cellValue()
{
    std::string& value = value_.text();
    switch (type_) {
    case Type::SharedString: {
        const std::optional<size_t> index = wholeNumber<size_t>(value);
        if (!index) {
            damaged("ячейка " + cellHere() + ": ссылка на общую строку " + text::quoted(value));
            return std::nullopt;
        }
        // Indexes count from 0, so a workbook with 10 shared strings allows 0 to 9.
        if (*index >= sharedStrings_.size()) {
            damaged("ячейка " + cellHere() + ": ссылка на общую строку " + std::to_string(*index) +
                    ", а общих строк в книге " + std::to_string(sharedStrings_.size()));
            return std::nullopt;
        }
        cellNotUtf8_ = cellNotUtf8_ || sharedStrings_.notUtf8(*index);
        return SheetCell::ofText(std::string(sharedStrings_[*index]));
    }
    case Type::Boolean:
        return SheetCell::ofText(value == "1" ? "ИСТИНА" : "ЛОЖЬ");
    case Type::Number: {
        if (value.empty())
            return std::nullopt;  // a formula without its value
        double number = 0;
        const auto parsed = std::from_chars(value.data(), value.data() + value.size(), number);
        // from_chars stops at the first character it cannot use, so the end is checked too: 12abc
        // parses as 12 but is refused.
        if (parsed.ec != std::errc() || parsed.ptr != value.data() + value.size()) {
            damaged("ячейка " + cellHere() + ": не число " + text::quoted(value));
            return std::nullopt;
        }
        // A number in a date style that serialDateText gives no date for is kept as a plain
        // number.
        if (dateStyle_) {
            if (const std::optional<DateText> date = serialDateText(number, from1904_))
                return SheetCell::ofDate(number, date->text);
        }
        return SheetCell::ofNumber(number);
    }
    case Type::Date: {
        const std::optional<DateText> date = isoDateText(value);
        return SheetCell::ofDate(0, date ? date->text : value);
    }
    case Type::Text:
        return SheetCell::ofText(std::move(value));
    }
    return std::nullopt;
}

void WorksheetPart::endCell()
{
    inCell_ = false;
    if (!hasValue_)
        return;
    std::optional<SheetCell> cell = cellValue();
    if (!cell)
        return;
    // Only the first such cell of a row is named; later ones leave the message as it is.
    if (cellNotUtf8_ && !row_.textFault)
        row_.textFault = "текст ячейки " + cellHere() + " не в кодировке UTF-8";
    const auto column = static_cast<size_t>(column_);
    // The extent also counts cells that are not kept: with a limit of 2, a value in column 3 (D)
    // makes the extent 4 and is then dropped. The maximum keeps it from shrinking when a reference
    // goes back to an earlier column.
    row_.extent = std::max(row_.extent, column + 1);
    if (column >= columnLimit_)
        return;
    if (column >= row_.cells.size())
        row_.cells.resize(column + 1);
    row_.cells[column] = std::move(*cell);
}

void WorksheetPart::endRow()
{
    inRow_ = false;
    // Set before the return for a row without values, so that such a row still moves the numbering
    // on.
    lastRow_ = row_.number;
    if (row_.extent == 0)
        return;
    rowReady_ = true;
    pause();
}

}  // namespace spreadsheet
