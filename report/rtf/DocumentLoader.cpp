#include "report/rtf/DocumentLoader.h"

#include "report/rtf/PageMargins.h"
#include "report/rtf/PlainText.h"
#include "report/rtf/RtfReader.h"

#include <QTextDocument>

namespace rtf {

LoadedAs loadDocument(QByteArrayView bytes, QTextDocument& document)
{
    if (looksLikeRtf(bytes)) {
        try {
            readDocument(bytes, document);
            return LoadedAs::Rtf;
        } catch (const ReadError& error) {
            // A document whose pictures would take too much memory is RTF
            // and refused as such; anything else not readable as RTF after
            // all shows as the text it is.
            if (error.failure() == ReadFailure::PictureMemory)
                throw;
        }
    }
    const std::optional<QString> text = decodePlainText(bytes);
    if (!text) {
        document.clear();
        throw ReadError(ReadFailure::NotText);
    }
    document.clear();  // the pictures of the text it held go as well
    document.setPlainText(*text);
    clearPageMargins(document);
    document.setModified(false);
    return LoadedAs::PlainText;
}

}  // namespace rtf
