#pragma once

#include <string>
#include <string_view>

namespace files {

// True when `path` ends in `extension` (".xlsx"), whatever the case of its
// ASCII letters.
bool hasExtension(const std::string& path, std::string_view extension);

}  // namespace files
