#include "report/rtf/CodePageDecoder.h"

#include <QSysInfo>

#include <array>
#include <cerrno>
#include <cstring>
#include <iconv.h>
#include <utility>

namespace rtf {

namespace codepage {

int forCharset(int charset)
{
    // Windows character set numbers and the code pages they stand for.
    static constexpr std::array<std::pair<int, int>, 18> kCharsets{{
        {0, 1252},   {77, 10000}, {128, 932},  {129, 949},  {130, 1361},
        {134, 936},  {136, 950},  {161, 1253}, {162, 1254}, {163, 1258},
        {177, 1255}, {178, 1256}, {186, 1257}, {204, 1251}, {222, 874},
        {238, 1250}, {254, 437},  {255, 850},
    }};
    for (const auto& [number, codePage] : kCharsets) {
        if (number == charset)
            return codePage;
    }
    return 0;
}

}  // namespace codepage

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

bool isAscii(QByteArrayView bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

}  // namespace

CodePageDecoder::~CodePageDecoder()
{
    for (const auto& [codePage, converter] : converters_) {
        if (converter != kNoConverter)
            iconv_close(static_cast<iconv_t>(converter));
    }
}

void* CodePageDecoder::converterFor(int codePage)
{
    if (auto found = converters_.find(codePage); found != converters_.end()) {
        if (found->second == kNoConverter && codePage != codepage::kWestern)
            return converterFor(codepage::kWestern);
        return found->second;
    }
    iconv_t converter = iconv_open(kUtf16, iconvName(codePage).constData());
    converters_.emplace(codePage, converter);
    if (converter == kNoConverter && codePage != codepage::kWestern)
        return converterFor(codepage::kWestern);
    return converter;
}

void CodePageDecoder::decode(int codePage, QByteArrayView bytes, QString& out)
{
    if (isAscii(bytes)) {
        out.append(QLatin1StringView(bytes.data(), bytes.size()));
        return;
    }
    void* converter = converterFor(codePage);
    if (converter == kNoConverter) {
        out.append(QString::fromLatin1(bytes.data(), bytes.size()));
        return;
    }
    convert(converter, bytes, out);
}

bool CodePageDecoder::decodesCleanly(int codePage, QByteArrayView bytes)
{
    void* converter = converterFor(codePage);
    if (converter == kNoConverter)
        return false;
    QString ignored;
    return convert(converter, bytes, ignored) == 0;
}

qsizetype CodePageDecoder::convert(void* converterHandle, QByteArrayView bytes, QString& out)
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

}  // namespace rtf
