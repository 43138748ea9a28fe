#include "report/rtf/CodePageConversion.h"

#include "report/rtf/CodePageDecoder.h"

#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace rtf::conversion {

namespace {

const iconv_t kNoConverter = reinterpret_cast<iconv_t>(-1);

QByteArray iconvName(int codePage)
{
    switch (codePage) {
    case codepage::kUtf8:
        return "UTF-8";
    case 10000:
        return "MACINTOSH";
    case 1361:
        return "JOHAB";
    default:
        return "CP" + QByteArray::number(codePage);
    }
}

constexpr const char* kUtf16 = QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE"
                                                                               : "UTF-16BE";

}  // namespace

void* open(int codePage)
{
    const iconv_t converter = iconv_open(kUtf16, iconvName(codePage).constData());
    return converter == kNoConverter ? nullptr : converter;
}

void close(void* converter) { iconv_close(static_cast<iconv_t>(converter)); }

qsizetype convert(void* converterHandle, QByteArrayView bytes, QString& out)
{
    auto converter = static_cast<iconv_t>(converterHandle);
    iconv(converter, nullptr, nullptr, nullptr, nullptr);  // back to the initial state

    // No code page gives more than one UTF-16 unit per byte, bar a shift
    // sequence at worst two, so twice the byte count always suffices.
    const qsizetype start = out.size();
    out.resize(start + 2 * bytes.size() + 2);
    char* input = const_cast<char*>(bytes.data());
    size_t inputLeft = static_cast<size_t>(bytes.size());
    auto* output = reinterpret_cast<char*>(out.data() + start);
    size_t outputLeft = static_cast<size_t>(2 * bytes.size() + 2) * sizeof(char16_t);
    qsizetype failures = 0;

    while (inputLeft > 0) {
        if (iconv(converter, &input, &inputLeft, &output, &outputLeft) != static_cast<size_t>(-1))
            break;
        if (errno == E2BIG)
            break;  // cannot happen with the size above; stop rather than loop
        // EILSEQ: a byte the code page does not define; EINVAL: a sequence
        // cut off by the end. Either way one byte becomes U+FFFD.
        ++failures;
        iconv(converter, nullptr, nullptr, nullptr, nullptr);
        ++input;
        --inputLeft;
        if (outputLeft < sizeof(char16_t))
            break;
        const char16_t replacement = QChar::ReplacementCharacter;
        std::memcpy(output, &replacement, sizeof replacement);
        output += sizeof replacement;
        outputLeft -= sizeof replacement;
    }
    iconv(converter, nullptr, nullptr, &output, &outputLeft);  // flush a shift state
    const auto written = reinterpret_cast<QChar*>(output) - out.constData();
    out.resize(written);
    return failures;
}

}  // namespace rtf::conversion
