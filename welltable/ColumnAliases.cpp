#include "welltable/ColumnAliases.h"

#include <string>

namespace welltable {

namespace {

// The text in lower case without blanks: ASCII and Russian letters, "ё" as
// "е", the phi symbol "ϕ" as the letter "φ", the no-break space as a blank.
std::string comparable(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0;
        if (c == ' ' || c == '\t')
            continue;
        if (c == 0xC2 && next == 0xA0) {  // no-break space
            ++i;
            continue;
        }
        if (c < 0x80) {
            out += static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
            continue;
        }
        if (c == 0xD0 && next >= 0x90 && next <= 0x9F) {  // А … П
            out += "\xD0";
            out += static_cast<char>(next + 0x20);
        } else if (c == 0xD0 && next >= 0xA0 && next <= 0xAF) {  // Р … Я
            out += "\xD1";
            out += static_cast<char>(next - 0x20);
        } else if ((c == 0xD0 && next == 0x81) || (c == 0xD1 && next == 0x91)) {  // Ё, ё
            out += "е";
        } else if (c == 0xCF && next == 0x95) {  // ϕ
            out += "φ";
        } else if (c == 0xCE && next == 0x93) {  // Γ
            out += "γ";
        } else if (c == 0xCE && next == 0xA6) {  // Φ
            out += "φ";
        } else {
            out += static_cast<char>(c);
            continue;
        }
        ++i;
    }
    return out;
}

}  // namespace

std::optional<Column> columnOfHeader(std::string_view text)
{
    for (size_t i = 0; i < kColumnNames.size(); ++i) {
        if (text == kColumnNames[i])
            return static_cast<Column>(i);
    }
    const std::string wanted = comparable(text);
    if (wanted.empty())
        return std::nullopt;
    for (size_t i = 0; i < kColumnNames.size(); ++i) {
        const auto column = static_cast<Column>(i);
        // "D" and "d" only as they are spelt.
        if (column != Column::DOuter && column != Column::DTelescope &&
            comparable(kColumnNames[i]) == wanted)
            return column;
    }
    for (const ColumnAlias& alias : kColumnAliases) {
        if (comparable(alias.alias) == wanted)
            return alias.column;
    }
    return std::nullopt;
}

std::string_view russianNameOf(Column column)
{
    for (const ColumnAlias& alias : kColumnAliases) {
        if (alias.column == column)
            return alias.alias;
    }
    return columnName(column);
}

ColumnNames russianColumnNames()
{
    ColumnNames names;
    for (size_t i = 0; i < kColumnCount; ++i)
        names[i] = russianNameOf(static_cast<Column>(i));
    return names;
}

}  // namespace welltable
