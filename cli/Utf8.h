#pragma once

#include <cstddef>
#include <string_view>

namespace cli {

// Length of the valid UTF-8 sequence starting at text[i], or 0 when the bytes
// there are not one.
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
    return length;
}

}  // namespace cli
