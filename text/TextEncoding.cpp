#include "text/TextEncoding.h"

#include "text/Utf8.h"
#include "text/Windows1251.h"

namespace text {

namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

bool isHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool isLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

}  // namespace

std::optional<ByteOrderMark> byteOrderMark(std::string_view bytes)
{
    if (bytes.starts_with(kUtf8Mark))
        return ByteOrderMark{Encoding::Utf8, kUtf8Mark.size()};
    if (bytes.starts_with(kUtf16LittleEndianMark))
        return ByteOrderMark{Encoding::Utf16LittleEndian, kUtf16LittleEndianMark.size()};
    if (bytes.starts_with(kUtf16BigEndianMark))
        return ByteOrderMark{Encoding::Utf16BigEndian, kUtf16BigEndianMark.size()};
    return std::nullopt;
}

std::optional<Encoding> guessUtf8OrWindows1251(std::string_view sample, bool complete)
{
    long valid = 0;
    long invalid = 0;
    for (size_t start = 0; start < sample.size();) {
        // CR, LF and CR LF all end a line; the LF of a CR LF starts an
        // empty line, which says nothing.
        const size_t end = sample.find_first_of("\r\n", start);
        if (end == std::string_view::npos && !complete)
            break;
        const std::string_view line =
            sample.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (hasNonAscii(line))
            ++(isValidUtf8(line) ? valid : invalid);
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    if (valid == 0 && invalid == 0)
        return std::nullopt;
    return invalid > valid ? Encoding::Windows1251 : Encoding::Utf8;
}

void Utf8Decoder::decode(std::string_view bytes, std::string& out)
{
    switch (encoding_) {
    case Encoding::Utf8:
        out.append(bytes);
        return;
    case Encoding::Windows1251:
        out.reserve(out.size() + bytes.size() * 2);
        for (char c : bytes)
            appendUtf8(out, windows1251CodePoint(static_cast<unsigned char>(c)));
        return;
    case Encoding::Utf16LittleEndian:
    case Encoding::Utf16BigEndian:
        decodeUtf16(bytes, out);
        return;
    }
}

void Utf8Decoder::decodeUtf16(std::string_view bytes, std::string& out)
{
    const bool littleEndian = encoding_ == Encoding::Utf16LittleEndian;
    std::string_view rest = bytes;
    std::string joined;
    if (!carried_.empty()) {
        joined = carried_;
        joined.append(bytes);
        carried_.clear();
        rest = joined;
    }
    out.reserve(out.size() + rest.size() * 3 / 2);
    size_t i = 0;
    for (; i + 1 < rest.size(); i += 2) {
        const auto first = static_cast<unsigned char>(rest[i]);
        const auto second = static_cast<unsigned char>(rest[i + 1]);
        const auto unit = static_cast<char16_t>(littleEndian ? first | second << 8
                                                             : first << 8 | second);
        if (highSurrogate_) {
            const char16_t high = highSurrogate_;
            highSurrogate_ = 0;
            if (isLowSurrogate(unit)) {
                appendUtf8(out, 0x10000 + ((char32_t(high) - 0xD800) << 10) + (unit - 0xDC00));
                continue;
            }
            appendUtf8(out, kReplacementCharacter);
        }
        if (isHighSurrogate(unit))
            highSurrogate_ = unit;
        else if (isLowSurrogate(unit))
            appendUtf8(out, kReplacementCharacter);
        else
            appendUtf8(out, unit);
    }
    carried_.assign(rest.substr(i));
}

void Utf8Decoder::finish(std::string& out)
{
    if (highSurrogate_ || !carried_.empty())
        appendUtf8(out, kReplacementCharacter);
    highSurrogate_ = 0;
    carried_.clear();
}

DecodedText decodeText(std::string_view bytes)
{
    Encoding encoding = Encoding::Utf8;
    if (const std::optional<ByteOrderMark> mark = byteOrderMark(bytes)) {
        encoding = mark->encoding;
        bytes.remove_prefix(mark->length);
    } else {
        encoding = guessUtf8OrWindows1251(bytes, true).value_or(Encoding::Utf8);
    }
    DecodedText decoded;
    decoded.encoding = encoding;
    Utf8Decoder decoder(encoding);
    decoder.decode(bytes, decoded.text);
    decoder.finish(decoded.text);
    return decoded;
}

}  // namespace text
