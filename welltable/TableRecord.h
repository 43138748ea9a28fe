#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace welltable {

// A field that a workbook holds as a date: a row error where the check
// reads a number from it, with this message («ячейка E5 содержит дату
// 01.01.2025; введите число»).
struct DateField {
    size_t field = 0;
    std::string message;
};

// One record of a table: the fields of one row of a text table or a sheet,
// and the line (the sheet's row) it starts on.
struct TableRecord {
    std::vector<std::string> fields;  // the first fields, at most the reader's field limit
    size_t fieldCount = 0;            // all fields of the record, kept or not
    // A field past the kept ones holds something besides blanks: the record
    // does not end in empty fields only.
    bool textPastKeptFields = false;
    long line = 0;
    // Why the record could not be read as written (an unterminated quote),
    // starting with "строка N: "; nothing when it was read well.
    std::optional<std::string> error;
    std::vector<DateField> dateFields;  // only a sheet's rows have them
};

}  // namespace welltable
