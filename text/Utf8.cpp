#include "text/Utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace text {

bool hasNonAscii(std::string_view text)
{
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
}

bool isValidUtf8(std::string_view text)
{
    // Run over ASCII eight bytes at a time: the check runs on every piece of
    // a table as it is read, and tables are mostly ASCII.
    const char* const data = text.data();
    const size_t size = text.size();
    constexpr uint64_t kHighBits = 0x8080808080808080u;
    size_t i = 0;
    while (i < size) {
        while (i + 8 <= size) {
            uint64_t word;
            std::memcpy(&word, data + i, 8);
            if (word & kHighBits)
                break;
            i += 8;
        }
        if (i == size)
            break;
        // Two-byte characters, Cyrillic among them, on a short path.
        const auto lead = static_cast<unsigned char>(data[i]);
        if (lead >= 0xC2 && lead < 0xE0 && i + 1 < size &&
            (static_cast<unsigned char>(data[i + 1]) & 0xC0) == 0x80) {
            i += 2;
            continue;
        }
        if (lead < 0x80) {
            ++i;
            continue;
        }
        const size_t length = utf8SequenceLength(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

void appendUtf8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string withValidUtf8(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t length = utf8SequenceLength(text, i);
        if (length == 0) {
            appendUtf8(out, kReplacementCharacter);
            ++i;
        } else {
            out.append(text, i, length);
            i += length;
        }
    }
    return out;
}

}  // namespace text
