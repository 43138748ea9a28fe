#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace text {

// The text in Russian quotation marks, as every message names a file, a
// column or a value: «text».
inline std::string quoted(std::string_view text) { return "«" + std::string(text) + "»"; }

// The most characters of a file's text a message shows.
inline constexpr size_t kExcerptCharacters = 80;

// A text read from a file, in quotation marks, made fit for a message: its
// first kExcerptCharacters characters followed by «…» when it is longer,
// control characters (a NUL above all, which would end the message where a
// C string carries it) and bytes that are not UTF-8 shown as U+FFFD.
std::string quotedExcerpt(std::string_view text);

}  // namespace text
