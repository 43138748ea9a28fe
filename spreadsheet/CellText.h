#pragma once

#include "spreadsheet/ReadingLimits.h"

#include <string>
#include <string_view>

namespace spreadsheet {

// A cell's value as its pieces of text come from the parser, counted in
// characters so that it never grows past kMaxCellCharacters.
class CellText {
public:
    // False, and nothing added, when the piece would make the text longer
    // than the limit.
    bool append(std::string_view piece)
    {
        size_t characters = 0;
        for (char c : piece)
            characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        if (characters_ + characters > kMaxCellCharacters)
            return false;
        characters_ += characters;
        text_.append(piece);
        return true;
    }
    void clear()
    {
        text_.clear();
        characters_ = 0;
    }
    const std::string& text() const { return text_; }
    std::string& text() { return text_; }

private:
    std::string text_;
    size_t characters_ = 0;
};

}  // namespace spreadsheet
