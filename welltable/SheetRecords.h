#pragma once

#include "spreadsheet/SheetReader.h"
#include "welltable/RecordSource.h"
#include "welltable/TableRecord.h"

#include <string>

namespace welltable {

// A number cell as the text a user would type for it: the shortest text
// that reads back as the same number, with the decimal comma ("1,5", "0,1",
// "-2,5E-7"); whole numbers without a separator.
std::string numberCellText(double value);

// The rows of a workbook's sheet as the records of a table, read from the
// workbook as they are checked: the first row holding anything is the
// header, rows holding nothing are passed over, the empty cells at a row's
// end are no fields, number cells become their texts (numberCellText), date
// cells the date as the sheet shows it («01.01.2025», noted in the record's
// dateFields), and text cells are taken as they are; a row with a text that
// is not UTF-8 is an error naming its cell. A record's line is the sheet's
// row number. The header must name every column up to its last: an empty
// cell before it, as merged cells leave, throws HeaderError. The workbook's
// own faults (damage, a reading limit) throw TableError, on opening or on
// the way.
class SheetRecordSource : public RecordSource {
public:
    SheetRecordSource(const std::string& path, const std::string& sheetName);

    bool next(TableRecord& record) override;
    void limitFields(size_t limit) override;
    std::string_view rowPlace() const override { return place_; }
    std::string_view sheetName() const override { return reader_->sheetName(); }

private:
    std::unique_ptr<spreadsheet::SheetReader> reader_;
    std::string place_;
    spreadsheet::SheetRow row_;  // refilled for every record
    bool headerRead_ = false;
    size_t fieldLimit_ = static_cast<size_t>(-1);
};

// The cell a text of the table is written as: a number cell where the text
// is a number as numberCellText writes it ("630", "1,5"), so that it reads
// back as the very text; a text cell otherwise.
spreadsheet::SheetCell cellOfText(std::string_view text);

}  // namespace welltable
