#include "report/rtf/CodePageDecoder.h"

#include "report/rtf/CodePageConversion.h"

#include <array>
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
        if (converter)
            conversion::close(converter);
    }
}

void* CodePageDecoder::converterFor(int codePage)
{
    if (auto found = converters_.find(codePage); found != converters_.end()) {
        if (!found->second && codePage != codepage::kWestern)
            return converterFor(codepage::kWestern);
        return found->second;
    }
    void* converter = conversion::open(codePage);
    converters_.emplace(codePage, converter);
    if (!converter && codePage != codepage::kWestern)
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
    if (!converter) {
        out.append(QString::fromLatin1(bytes.data(), bytes.size()));
        return;
    }
    conversion::convert(converter, bytes, out);
}

bool CodePageDecoder::decodesCleanly(int codePage, QByteArrayView bytes)
{
    void* converter = converterFor(codePage);
    if (!converter)
        return false;
    QString ignored;
    return conversion::convert(converter, bytes, ignored) == 0;
}

}  // namespace rtf
