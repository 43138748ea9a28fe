#pragma once

#include <string_view>

namespace calc {

// Blanks are the spaces and tabs a user may leave around a typed value.
inline bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The text without the blanks around it.
inline std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace calc
