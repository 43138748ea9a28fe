#pragma once

#include "report/rtf/RtfError.h"

#include <QByteArrayView>

class QTextDocument;

namespace rtf {

enum class LoadedAs { Rtf, PlainText };

// Loads a user's file into `document`, replacing its content: as RTF when
// the bytes start as RTF and read as RTF, otherwise, from their start again,
// as plain text (see decodePlainText), one block per line. A file that is
// RTF with broken nesting therefore opens as its plain text.
//
// Throws ReadError(NotText) when the bytes are neither, and the reader's
// ReadError(PictureMemory) for an RTF document whose pictures would take
// more memory than a document's may; the document is left empty then. The
// document ends unmodified with an empty undo stack.
LoadedAs loadDocument(QByteArrayView bytes, QTextDocument& document);

}  // namespace rtf
