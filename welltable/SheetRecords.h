#pragma once

#include "welltable/CsvRecordReader.h"
#include "welltable/RecordSource.h"
#include "spreadsheet/Sheet.h"

#include <string>

namespace welltable {

// A number cell as the text a user would type for it: the shortest text
// that reads back as the same number, with the decimal comma ("1,5", "0,1",
// "-2,5E-7"); whole numbers without a separator.
std::string numberCellText(double value);

// The rows of a workbook's sheet as the records of a table: the first row
// holding anything is the header, rows holding nothing are passed over, the
// empty cells at a row's end are no fields, number cells become their texts
// (numberCellText) and text cells are taken as they are. A record's line is
// the sheet's row number. The header must name every column up to its last:
// an empty cell before it, as merged cells leave, throws HeaderError.
class SheetRecordSource : public RecordSource {
public:
    explicit SheetRecordSource(const spreadsheet::Sheet& sheet);

    bool next(TableRecord& record) override;
    void limitFields(size_t limit) override { fieldLimit_ = limit == 0 ? 1 : limit; }
    std::string_view rowPlace() const override { return place_; }
    std::string_view sheetName() const override { return sheet_.name; }

private:
    const spreadsheet::Sheet& sheet_;
    std::string place_;
    size_t row_ = 0;
    bool headerRead_ = false;
    size_t fieldLimit_ = static_cast<size_t>(-1);
};

// The cell a text of the table is written as: a number cell where the text
// is a number as numberCellText writes it ("630", "1,5"), so that it reads
// back as the very text; a text cell otherwise.
spreadsheet::SheetCell cellOfText(std::string_view text);

// The Excel name of a column counted from zero: 0 is "A", 27 is "AB".
std::string columnLetters(size_t column);

}  // namespace welltable
