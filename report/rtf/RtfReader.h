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
// block whose cells are separated by tabs. Headers, footers, objects, field
// instructions (the field's shown result is kept), the style sheet and
// every \* destination but \shppict are left out. The document information's
// title, subject, author and company are kept beside the text (see
// DocumentInfo.h).
//
// Pictures: a \pict group of PNG or JPEG data (hexadecimal or \bin) becomes
// a picture of the document (DocumentPictures.h), its size \picwgoal by
// \pichgoal scaled by \picscalex and \picscaley, or without a goal its
// pixels. Word's {\*\shppict{\pict ...}} is shown and its
// {\nonshppict ...} copy skipped. Other kinds of picture, broken data,
// images above 10000 pixels a side and picture data beyond 16 MB in one
// document are left out; the text around them is read.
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
