#include "report/rtf/PlainText.h"

#include "report/rtf/CodePageDecoder.h"

#include <QStringDecoder>

namespace rtf {

namespace {

bool isTextCharacter(QChar c)
{
    const char16_t u = c.unicode();
    return u >= 0x20 || u == '\t' || u == '\n' || u == '\r' || u == '\f';
}

std::optional<QString> decodeUnicode(QByteArrayView bytes, QStringConverter::Encoding encoding)
{
    QStringDecoder decoder(encoding, QStringConverter::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

std::optional<QString> decodeBytes(QByteArrayView bytes)
{
    if (const auto bom = QStringConverter::encodingForData(bytes)) {
        // The decoder drops the byte order mark itself.
        return decodeUnicode(bytes, *bom);
    }
    if (auto utf8 = decodeUnicode(bytes, QStringConverter::Utf8))
        return utf8;
    CodePageDecoder decoder;
    if (!decoder.decodesCleanly(codepage::kCyrillic, bytes))
        return std::nullopt;
    QString text;
    decoder.decode(codepage::kCyrillic, bytes, text);
    return text;
}

}  // namespace

std::optional<QString> decodePlainText(QByteArrayView bytes)
{
    std::optional<QString> text = decodeBytes(bytes);
    if (!text)
        return std::nullopt;
    if (text->startsWith(QChar::ByteOrderMark))
        text->remove(0, 1);
    for (const QChar c : *text) {
        if (!isTextCharacter(c))
            return std::nullopt;
    }
    // A form feed (a page break of line printers) has no place in a line;
    // the object mark and Qt's frame marks would become document structure.
    for (const char16_t mark : {u'\f', u'\uFFFC', u'\uFDD0', u'\uFDD1'})
        text->remove(QChar(mark));
    text->replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text->replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text->replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

}  // namespace rtf
