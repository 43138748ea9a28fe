#pragma once

#include <string_view>

namespace welltable {

// Writes `prefix` and `text` as one field in quotes, the quotes in it doubled.
template <typename Output>
void writeQuotedCsvField(Output& out, std::string_view prefix, std::string_view text)
{
    out.push_back('"');
    out.append(prefix);
    for (char c : text) {
        if (c == '"')
            out.push_back('"');
        out.push_back(c);
    }
    out.push_back('"');
}

// Writes one field of a `;`-separated table to `out` (a std::string or an
// OutputBuffer): as it is, or in quotes with its quotes doubled when it holds
// a separator, a quote or a line break, so that it reads back as written.
template <typename Output>
void writeCsvField(Output& out, std::string_view text)
{
    if (text.find_first_of(";\"\r\n") == std::string_view::npos)
        out.append(text);
    else
        writeQuotedCsvField(out, {}, text);
}

// True for a text that a spreadsheet opening the table would take for a
// formula and run: one starting with "=", "+", "-", "@", a tab or a carriage
// return, unless it is a number ("-0,5", "+1,5").
bool startsLikeFormula(std::string_view text);

// A text field of a result table, which people open in Excel: as
// writeCsvField, but a text that startsLikeFormula gets an apostrophe in
// front, so that Excel shows it as text and runs nothing ("'=1+2"). A table
// the program reads back (a saved list) is written with writeCsvField, so
// that it reads back as the very text.
template <typename Output>
void writeCsvTextField(Output& out, std::string_view text)
{
    if (startsLikeFormula(text))
        writeQuotedCsvField(out, "'", text);
    else
        writeCsvField(out, text);
}

}  // namespace welltable
