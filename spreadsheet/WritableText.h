#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace spreadsheet {

// A text as a cell of a written workbook can hold it, when the text itself
// cannot be written as it is.
struct WritableText {
    std::string text;
    // The characters of the text before it was cut to kMaxCellCharacters
    // (ending with «…»); nothing when it was not cut.
    std::optional<size_t> cutFrom;
};

// Nothing when `text` can be written as it is. Otherwise the text with every
// byte that is not UTF-8, and every character XML cannot carry (U+0000,
// U+FFFE, U+FFFF), replaced with U+FFFD, so that the workbook stays
// well-formed whatever it is given; cut to Excel's kMaxCellCharacters with
// «…» at its end when it is longer.
std::optional<WritableText> writableText(std::string_view text);

// What the note on a cut cell says.
std::string cutTextNote(size_t characters);

}  // namespace spreadsheet
