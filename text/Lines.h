#pragma once

#include <string_view>

// Lines of a text as Windows, Unix and old Macintosh programs end them.
namespace text {

// The line at the start of `rest`, without its end, and `rest` moved past
// that end: LF, CR LF or a CR alone each end one line.
inline std::string_view takeLine(std::string_view& rest)
{
    const size_t end = rest.find_first_of("\r\n");
    const std::string_view line = rest.substr(0, end);
    if (end == std::string_view::npos) {
        rest = {};
        return line;
    }
    const bool crLf = rest[end] == '\r' && end + 1 < rest.size() && rest[end + 1] == '\n';
    rest.remove_prefix(end + (crLf ? 2 : 1));
    return line;
}

}  // namespace text
