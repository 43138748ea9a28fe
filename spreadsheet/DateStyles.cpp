/*
 * Works out, as the styles part is parsed, which cell styles show dates. start() gathers the ids
 * of custom number formats whose code isDateFormat() accepts, sorts them when cellXfs opens, then
 * records one flag for each xf inside it; end() closes that scope. Cells refer to styles by index,
 * so the flags must keep the order of the xf elements.
 */
#include "spreadsheet/DateStyles.h"

#include "spreadsheet/ReadingLimits.h"

#include <algorithm>
#include <cstring>
#include <optional>

namespace spreadsheet {

namespace {

std::optional<unsigned> numberAttribute(const XML_Char** attributes, std::string_view name)
{
    const XML_Char* text = attribute(attributes, name);
    return text ? wholeNumber<unsigned>(text) : std::nullopt;
}

}  // namespace

bool isDateFormat(unsigned id, std::string_view code)
{
    if ((id >= 14 && id <= 22) || (id >= 45 && id <= 47))
        return true;
    // Only the first section counts: it is the one positive numbers show.
    bool quoted = false;
    for (size_t i = 0; i < code.size(); ++i) {
        const char c = code[i];
        if (quoted) {
            quoted = c != '"';
        } else if (c == '"') {
            quoted = true;
        } else if (c == '\\' || c == '_' || c == '*') {
            ++i;  // the next character is shown as it is, or is padding
        } else if (c == '[') {
            // [Red], [$-419], [>100] say nothing of a date; [h], [mm], [ss]
            // are elapsed times.
            const size_t close = code.find(']', i);
            if (close == std::string_view::npos)
                return false;
            const std::string_view inside = code.substr(i + 1, close - i - 1);
            // Letters alone decide, so [h] is a date while [$-419] and [Red] are not.
            if (!inside.empty() && inside.find_first_not_of("hHmMsS") == std::string_view::npos)
                return true;
            // Without this jump the d of [Red] would be taken for a day.
            i = close;
        } else if (c == ';') {
            return false;
        } else if (std::strchr("dDmMyYhHsS", c) != nullptr) {
            return true;
        }
    }
    return false;
}

bool DateStyles::formatIsDate(unsigned id) const
{
    // With no code given, isDateFormat() tests only the built-in id ranges; the binary search
    // relies on start() having sorted the custom ids.
    return isDateFormat(id) ||
           std::binary_search(customDateFormats_.begin(), customDateFormats_.end(), id);
}

void DateStyles::start(std::string_view name, const XML_Char** attributes)
{
    if (name == "numFmt") {
        // Counts every numFmt, whether or not it is a date format.
        if (++customFormats_ > kMaxStyles) {
            stop(PartError::Kind::Limit, "в книге больше " + groupedNumber(kMaxStyles) + " числовых форматов");
            return;
        }
        const std::optional<unsigned> id = numberAttribute(attributes, "numFmtId");
        const XML_Char* code = attribute(attributes, "formatCode");
        if (id && code && isDateFormat(*id, code))
            customDateFormats_.push_back(*id);
    } else if (name == "cellXfs") {
        // The number formats come before the cell styles that use them.
        std::sort(customDateFormats_.begin(), customDateFormats_.end());
        // An xf outside cellXfs must not add a flag, or later indexes would shift.
        ++inCellStyles_;
    } else if (name == "xf" && inCellStyles_ > 0) {
        if (dates_.size() == kMaxStyles) {
            stop(PartError::Kind::Limit, "в книге больше " + groupedNumber(kMaxStyles) + " стилей ячеек");
            return;
        }
        const std::optional<unsigned> id = numberAttribute(attributes, "numFmtId");
        // A missing or unreadable numFmtId still adds a false flag, which keeps the indexes
        // aligned.
        dates_.push_back(id && formatIsDate(*id));
    }
}

void DateStyles::end(std::string_view name)
{
    if (name == "cellXfs")
        --inCellStyles_;
}

}  // namespace spreadsheet
