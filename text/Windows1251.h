#pragma once

#include <optional>

// windows-1251, the Cyrillic code page of Russian Windows: what Excel saves
// «CSV (разделители — запятые)» in, and the fallback byte of an RTF file.
namespace text {

// The Unicode code point of a windows-1251 byte; U+FFFD for 0x98, the one
// byte the code page leaves undefined.
char32_t windows1251CodePoint(unsigned char byte);

// The windows-1251 byte of a Unicode code point, or nothing when the code
// page has none.
std::optional<unsigned char> windows1251Byte(char32_t code);

}  // namespace text
