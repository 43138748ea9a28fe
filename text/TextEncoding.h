#pragma once

#include <optional>
#include <string>
#include <string_view>

// The encodings a table or a text file may come in, as Windows programs
// write them, and their conversion to UTF-8.
namespace text {

enum class Encoding {
    Utf8,
    Windows1251,        // Russian Excel's «CSV (разделители — запятые)»
    Utf16LittleEndian,  // Excel's «Текст в Юникоде», with its byte order mark
    Utf16BigEndian,
};

// The encoding a byte order mark at the start of `bytes` names, and the
// mark's length.
struct ByteOrderMark {
    Encoding encoding;
    size_t length;
};
std::optional<ByteOrderMark> byteOrderMark(std::string_view bytes);

// UTF-8 or windows-1251, for bytes without a byte order mark, judged line by
// line (a line ends with LF, CR LF or a CR alone): a line holding nothing but ASCII reads alike in both and says
// nothing; the others are either valid UTF-8 or not. The text is UTF-8
// unless more of them are invalid than valid: a Russian windows-1251 text
// is almost never valid UTF-8, while a UTF-8 file spoilt in a few lines
// stays UTF-8 (those lines are then errors of their own, never decoded into
// «РљРѕР»»). Nothing when no line says anything. With `complete` false the
// last line of `sample` may be cut short and is not judged.
std::optional<Encoding> guessUtf8OrWindows1251(std::string_view sample, bool complete);

// Converts text in `encoding` to UTF-8 piece by piece: a character cut at the
// end of one piece is completed by the next. UTF-8 passes as it is (its
// validity is the reader's to judge, line by line); a character that cannot
// be converted (an unpaired UTF-16 surrogate, windows-1251's undefined 0x98)
// becomes U+FFFD.
class Utf8Decoder {
public:
    explicit Utf8Decoder(Encoding encoding) : encoding_(encoding) {}

    Encoding encoding() const { return encoding_; }
    // Appends the UTF-8 of `bytes` to `out`.
    void decode(std::string_view bytes, std::string& out);
    // Appends what is left of a character cut short at the end of the input.
    void finish(std::string& out);

private:
    void decodeUtf16(std::string_view bytes, std::string& out);

    Encoding encoding_;
    std::string carried_;          // bytes of a character not complete yet
    char16_t highSurrogate_ = 0;   // the first half of a surrogate pair, if any
};

// A whole text in UTF-8: a byte order mark names the encoding and is
// dropped; without one, guessUtf8OrWindows1251 decides (UTF-8 when nothing
// says otherwise).
struct DecodedText {
    std::string text;
    Encoding encoding = Encoding::Utf8;
};
DecodedText decodeText(std::string_view bytes);

}  // namespace text
