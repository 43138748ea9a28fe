#include "report/rtf/PlainText.h"

#include "text/TextEncoding.h"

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

// UTF-8 or windows-1251 decided as the tables decide it
// (text/TextEncoding.h), any other byte order mark by Qt.
std::optional<QString> decodeBytes(QByteArrayView bytes)
{
    const std::string_view view(bytes.data(), static_cast<size_t>(bytes.size()));
    if (!text::byteOrderMark(view)) {
        if (const auto bom = QStringConverter::encodingForData(bytes))
            return decodeUnicode(bytes, *bom);  // UTF-32: the decoder drops the mark
    }
    const text::DecodedText decoded = text::decodeText(view);
    // The one byte windows-1251 leaves undefined marks bytes that are no
    // text in it either.
    if (decoded.encoding == text::Encoding::Windows1251 && view.find('\x98') != std::string_view::npos)
        return std::nullopt;
    return QString::fromStdString(decoded.text);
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
