#include "files/FileNames.h"

#include <algorithm>

namespace files {

bool hasExtension(const std::string& path, std::string_view extension)
{
    if (path.size() < extension.size())
        return false;
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(extension.begin(), extension.end(), path.end() - static_cast<long>(extension.size()),
                      [&](char wanted, char c) { return lower(wanted) == lower(c); });
}

}  // namespace files
