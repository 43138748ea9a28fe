#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace welltable {

// One record of a table: the fields of one row of a text table or a sheet,
// and the line (the sheet's row) it starts on.
struct TableRecord {
    std::vector<std::string> fields;  // the first fields, at most the reader's field limit
    size_t fieldCount = 0;            // all fields of the record, kept or not
    long line = 0;
    // Why the record could not be read as written (an unterminated quote),
    // starting with "строка N: "; nothing when it was read well.
    std::optional<std::string> error;
};

}  // namespace welltable
