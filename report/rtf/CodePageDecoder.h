#pragma once

#include <QByteArrayView>
#include <QString>

#include <map>

namespace rtf {

// Windows code pages as RTF names them (\ansicpg, \cpg, a font's \fcharset).
namespace codepage {
inline constexpr int kWestern = 1252;  // \ansi without \ansicpg
inline constexpr int kCyrillic = 1251;
inline constexpr int kUtf8 = 65001;

// The code page of a font's \fcharset, or 0 when the charset does not name
// one (DEFAULT_CHARSET, SYMBOL_CHARSET, unknown numbers): the document's
// code page applies then.
int forCharset(int charset);
}  // namespace codepage

// Decodes bytes of a Windows code page to Unicode through the system's
// converters (CodePageConversion.h). Bytes that
// the code page does not define become U+FFFD; a code page the system does
// not know is read as Windows-1252 so that its ASCII text survives. Converters
// are opened on first use and kept for the life of the decoder, so one
// decoder belongs to one read and is not shared between threads.
class CodePageDecoder {
public:
    CodePageDecoder() = default;
    CodePageDecoder(const CodePageDecoder&) = delete;
    CodePageDecoder& operator=(const CodePageDecoder&) = delete;
    ~CodePageDecoder();

    // Appends the text of `bytes` in `codePage` to `out`.
    void decode(int codePage, QByteArrayView bytes, QString& out);

    // Whether every byte of `bytes` is defined in `codePage`.
    bool decodesCleanly(int codePage, QByteArrayView bytes);

private:
    void* converterFor(int codePage);

    std::map<int, void*> converters_;
};

}  // namespace rtf
