#include "text/Windows1251.h"

#include "text/Utf8.h"

#include <array>

namespace text {

namespace {

constexpr char16_t kUndefined = 0;

// The characters of the bytes 0x80 to 0xBF; 0x98 is not defined. From 0xC0
// on the code page holds А to я in Unicode order.
constexpr std::array<char16_t, 64> kUpperHalf{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,      // 0x80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,      // 0x88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,      // 0x90
    kUndefined, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 0x98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,      // 0xA0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,      // 0xA8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,      // 0xB0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,      // 0xB8
};

constexpr char32_t kCapitalA = 0x0410;
constexpr char32_t kSmallYa = 0x044F;
constexpr unsigned char kCapitalAByte = 0xC0;

}  // namespace

char32_t windows1251CodePoint(unsigned char byte)
{
    if (byte < 0x80)
        return byte;
    if (byte >= kCapitalAByte)
        return kCapitalA + (byte - kCapitalAByte);
    const char16_t code = kUpperHalf[byte - 0x80];
    return code == kUndefined ? kReplacementCharacter : code;
}

std::optional<unsigned char> windows1251Byte(char32_t code)
{
    if (code < 0x80)
        return static_cast<unsigned char>(code);
    if (code >= kCapitalA && code <= kSmallYa)
        return static_cast<unsigned char>(kCapitalAByte + (code - kCapitalA));
    for (unsigned i = 0; i < kUpperHalf.size(); ++i) {
        if (kUpperHalf[i] != kUndefined && kUpperHalf[i] == code)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

}  // namespace text
