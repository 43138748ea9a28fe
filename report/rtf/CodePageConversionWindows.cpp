#include "report/rtf/CodePageConversion.h"

#include "report/rtf/CodePageDecoder.h"

#include <QStringDecoder>

#include <windows.h>

namespace rtf::conversion {

namespace {

struct Converter {
    UINT codePage = 0;
    bool doubleByte = false;  // lead bytes start two-byte characters
};

// One character of `bytes` (one or two bytes) in the code page, or false
// when the code page does not define it.
bool convertCharacter(const Converter& converter, const char* bytes, int size, QString& out)
{
    wchar_t units[2];
    const int written = MultiByteToWideChar(converter.codePage, MB_ERR_INVALID_CHARS, bytes, size,
                                            units, 2);
    if (written <= 0)
        return false;
    // Windows fills the holes of its single-byte code pages with the C1
    // control of the same number (0x98 of windows-1251 becomes U+0098)
    // rather than refusing them; they are holes all the same.
    const auto first = static_cast<unsigned char>(bytes[0]);
    if (size == 1 && first >= 0x80 && written == 1 && units[0] >= 0x80 && units[0] <= 0x9F)
        return false;
    out.append(QStringView(reinterpret_cast<const char16_t*>(units), written));
    return true;
}

}  // namespace

void* open(int codePage)
{
    if (codePage == codepage::kUtf8)
        return new Converter{CP_UTF8, false};
    CPINFO info{};
    if (!IsValidCodePage(static_cast<UINT>(codePage)) ||
        !GetCPInfo(static_cast<UINT>(codePage), &info))
        return nullptr;
    return new Converter{static_cast<UINT>(codePage), info.MaxCharSize > 1};
}

void close(void* converter) { delete static_cast<Converter*>(converter); }

qsizetype convert(void* converterHandle, QByteArrayView bytes, QString& out)
{
    const auto& converter = *static_cast<const Converter*>(converterHandle);
    if (converter.codePage == CP_UTF8) {
        // Qt's decoder already puts U+FFFD for each broken sequence.
        QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        const QString text = utf8(bytes);
        out += text;
        return utf8.hasError() ? qMax<qsizetype>(1, text.count(QChar::ReplacementCharacter)) : 0;
    }
    qsizetype failures = 0;
    for (qsizetype at = 0; at < bytes.size();) {
        const auto byte = static_cast<BYTE>(bytes[at]);
        const int size = converter.doubleByte && IsDBCSLeadByteEx(converter.codePage, byte) &&
                                 at + 1 < bytes.size()
                             ? 2
                             : 1;
        if (convertCharacter(converter, bytes.data() + at, size, out)) {
            at += size;
            continue;
        }
        // A byte the code page does not define, or a lead byte whose
        // partner does not make a character: one U+FFFD, on to the next.
        out.append(QChar::ReplacementCharacter);
        ++failures;
        ++at;
    }
    return failures;
}

}  // namespace rtf::conversion
