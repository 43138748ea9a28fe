#pragma once

#include "report/rtf/RtfError.h"

#include <QByteArrayView>

#include <limits>

class QTextDocument;

namespace rtf {

// Whether `bytes` start as an RTF document: "{\rtf", after an optional
// UTF-8 byte order mark and blanks.
bool looksLikeRtf(QByteArrayView bytes);

// Bounds on what a document may hold. A file that is read again and again
// (the report template) is held to them, so that a file far beyond any real
// one is refused as soon as the reader passes the bound instead of costing
// time and memory on every use. A user's own document has none.
struct ReadLimits {
    qsizetype maxParagraphs = std::numeric_limits<qsizetype>::max();
    qsizetype maxFonts = std::numeric_limits<qsizetype>::max();
};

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
// groups nest deeper than a real document does, TooManyParagraphs or
// TooManyFonts when the document goes past `limits`. The document is empty
// then.
void readDocument(QByteArrayView bytes, QTextDocument& document, const ReadLimits& limits = {});

}  // namespace rtf
