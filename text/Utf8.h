#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// UTF-8, the encoding of every text inside the program's Qt-free parts.
namespace text {

// Length of the valid UTF-8 sequence starting at text[i], or 0 when the bytes
// there are not one. Valid is as XML parsers and every decoder take it: the
// shortest form of a code point up to U+10FFFF that is no surrogate.
inline size_t utf8SequenceLength(std::string_view text, size_t i)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    const size_t length = lead < 0x80             ? 1
                          : (lead >> 5) == 0x6    ? 2
                          : (lead >> 4) == 0xE    ? 3
                          : (lead >> 3) == 0x1E   ? 4
                                                  : 0;
    if (length == 0 || i + length > text.size())
        return 0;
    for (size_t k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
    const unsigned char second = length > 1 ? byte(i + 1) : 0;
    const bool overlong = (length == 2 && lead < 0xC2) || (lead == 0xE0 && second < 0xA0) ||
                          (lead == 0xF0 && second < 0x90);
    const bool surrogate = lead == 0xED && second > 0x9F;
    const bool beyondUnicode = lead > 0xF4 || (lead == 0xF4 && second > 0x8F);
    return overlong || surrogate || beyondUnicode ? 0 : length;
}

// True when every byte of `text` is part of a valid UTF-8 sequence (as
// utf8SequenceLength tells them); quick over ASCII.
bool isValidUtf8(std::string_view text);

// True when `text` has a byte above 0x7F, that is, anything but ASCII.
bool hasNonAscii(std::string_view text);

// Appends the UTF-8 bytes of the Unicode code point `code`.
void appendUtf8(std::string& out, char32_t code);

// The text with every byte that is not part of a valid UTF-8 sequence
// replaced by U+FFFD, so that it can be written anywhere UTF-8 is required.
std::string withValidUtf8(std::string_view text);

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

}  // namespace text
