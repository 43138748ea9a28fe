#pragma once

#include <string_view>

namespace welltable {

// Writes one field of a `;`-separated table to `out` (a std::string or an
// OutputBuffer): as it is, or in quotes with its quotes doubled when it holds
// a separator, a quote or a line break, so that it reads back as written.
template <typename Output>
void writeCsvField(Output& out, std::string_view text)
{
    if (text.find_first_of(";\"\r\n") == std::string_view::npos) {
        out.append(text);
        return;
    }
    out.push_back('"');
    for (char c : text) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

}  // namespace welltable
