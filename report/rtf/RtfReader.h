#pragma once

#include "report/rtf/RtfError.h"

#include <QByteArrayView>

class QTextDocument;

namespace rtf {

// Whether `bytes` start as an RTF document: "{\rtf", after an optional
// UTF-8 byte order mark and blanks.
bool looksLikeRtf(QByteArrayView bytes);

// Replaces the content of `document` with the RTF document in `bytes`.
//
// The document's structure: every paragraph mark (\par) ends one block, and
// text after the last mark forms a last block; \line stays inside its block
// as U+2028 (QChar::LineSeparator), \tab as a tab. A table row becomes one
// block whose cells are separated by tabs. Headers, footers, pictures,
// objects, field instructions (the field's shown result is kept), the style
// sheet, the document information and every \* destination are left out.
//
// Formats: font family and size, bold, italic, underline, strike-out,
// text and background colour, super- and subscript; paragraph alignment,
// left, right and first-line indents, space before and after, line
// spacing, page break before. Indents and spaces are in document units
// (1/96 inch). The page margins (\margl ...) are kept for writing (see
// PageMargins.h).
//
// The read is tolerant: unknown words are passed over, unbalanced braces
// and an early end keep what was read. Work is linear in the input.
// Undo is off while reading; the document ends unmodified with an empty
// undo stack.
//
// Throws ReadError: NotRtf when !looksLikeRtf(bytes), NestingTooDeep when
// groups nest deeper than a real document does. The document is empty then.
void readDocument(QByteArrayView bytes, QTextDocument& document);

}  // namespace rtf
