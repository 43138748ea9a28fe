/*
 * Matches the header cells of a table to columns and gives columns their Russian names.
 * columnOfHeader tries the exact spelling first, then compares folded texts, passing both sides
 * through comparableHeaderText so that a difference in case or blanks cannot matter.
 */
#include "welltable/ColumnAliases.h"

#include "text/LetterCase.h"

#include <string>
#include <utility>

namespace welltable {

std::string comparableHeaderText(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const std::string_view rest = text.substr(i);
        if (text[i] == ' ' || text[i] == '\t')
            continue;
        if (rest.starts_with("\xC2\xA0")) {  // no-break space
            // Steps over the second byte of the pair; the loop's own increment takes the first.
            ++i;
            continue;
        }
        out += text[i];
    }
    out = text::lowerCase(out);
    const std::pair<std::string_view, std::string_view> folded[] = {
        {"ё", "е"}, {"ϕ", "φ"}, {"Γ", "γ"}, {"Φ", "φ"}};
    for (const auto& [from, to] : folded) {
        // The search resumes behind the replacement, so replaced text is not scanned again.
        for (size_t at = out.find(from); at != std::string::npos; at = out.find(from, at + to.size()))
            out.replace(at, from.size(), to);
    }
    return out;
}

std::optional<Column> columnOfHeader(std::string_view text)
{
    // This pass must come first: folding would make "D" and "d" the same.
    for (size_t i = 0; i < kColumnNames.size(); ++i) {
        if (text == kColumnNames[i])
            return static_cast<Column>(i);
    }
    const std::string wanted = comparableHeaderText(text);
    // A cell of blanks folds to nothing and names no column.
    if (wanted.empty())
        return std::nullopt;
    for (size_t i = 0; i < kColumnNames.size(); ++i) {
        const auto column = static_cast<Column>(i);
        // "D" and "d" only as they are spelt.
        if (column != Column::DOuter && column != Column::DTelescope &&
            comparableHeaderText(kColumnNames[i]) == wanted)
            return column;
    }
    for (const ColumnAlias& alias : kColumnAliases) {
        if (comparableHeaderText(alias.alias) == wanted)
            return alias.column;
    }
    return std::nullopt;
}

std::string_view russianNameOf(Column column)
{
    // The order of kColumnAliases decides: Column::H gives «Высота колодца», not «Глубина
    // колодца». A column without an alias keeps its columnName.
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
