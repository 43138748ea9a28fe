#include "report/rtf/RtfReader.h"

#include "report/rtf/DocumentInfo.h"
#include "report/rtf/PageMargins.h"
#include "report/rtf/RtfParser.h"
#include "report/rtf/UndoPause.h"

#include <QTextDocument>

namespace rtf {

namespace {

constexpr QByteArrayView kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The bytes from the document's opening brace on.
QByteArrayView skipPreamble(QByteArrayView bytes)
{
    if (bytes.startsWith(kUtf8ByteOrderMark))
        bytes = bytes.sliced(kUtf8ByteOrderMark.size());
    qsizetype start = 0;
    while (start < bytes.size() && (bytes[start] == ' ' || bytes[start] == '\t' ||
                                    bytes[start] == '\r' || bytes[start] == '\n'))
        ++start;
    return bytes.sliced(start);
}

}  // namespace

bool looksLikeRtf(QByteArrayView bytes)
{
    return skipPreamble(bytes).startsWith("{\\rtf");
}

void readDocument(QByteArrayView bytes, QTextDocument& document, const ReadLimits& limits)
{
    if (!looksLikeRtf(bytes))
        throw ReadError(ReadFailure::NotRtf);
    UndoPause undoPause(document);
    document.clear();
    clearPageMargins(document);
    setDocumentInfo(document, {});
    try {
        std::optional<QMarginsF> margins;
        DocumentInfo info;
        {
            // The parser's edit block ends with it, before the flags are set.
            detail::Parser parser(skipPreamble(bytes), document, limits);
            parser.run();
            margins = parser.pageMargins();
            info = parser.documentInfo();
        }
        if (margins)
            setPageMargins(document, *margins);
        setDocumentInfo(document, info);
        document.setModified(false);
    } catch (...) {
        document.clear();
        throw;
    }
}

}  // namespace rtf
