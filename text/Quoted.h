#pragma once

#include <string>
#include <string_view>

namespace text {

// The text in Russian quotation marks, as every message names a file, a
// column or a value: «text».
inline std::string quoted(std::string_view text) { return "«" + std::string(text) + "»"; }

}  // namespace text
