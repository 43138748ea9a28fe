#pragma once

#include <optional>

namespace rtf {

// The Windows-1251 byte of a UTF-16 character, or nullopt when the code
// page has none. The writer puts it after each \uN for readers without
// Unicode, which then still show Russian text.
std::optional<unsigned char> cp1251Byte(char16_t character);

}  // namespace rtf
