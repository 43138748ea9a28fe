#pragma once

#include "report/rtf/RtfError.h"

#include <QByteArrayView>

#include <limits>

class QTextDocument;

namespace rtf {

// Whether `bytes` start as an RTF document: "{\rtf", after an optional
// UTF-8 byte order mark and blanks.
bool looksLikeRtf(QByteArrayView bytes);

// The memory the pictures of one document may take decoded, in bytes: some
// 64 million pixels in colour, seven pages scanned at 300 dpi or a hundred
// of the program's own drawings. The size a picture takes is read from its
// header before it is decoded, so that a picture past it costs nothing.
inline constexpr qsizetype kMaxPictureMemory = qsizetype(256) * 1024 * 1024;

// What an input that ends inside the document's groups is.
enum class UnclosedDocument {
    Kept,     // what was read is the document, as a user's damaged file opens
    Refused,  // a damaged file: ReadError(Truncated)
};

// Bounds on what a document may hold. A file that is read again and again
// (the report template) is held to the paragraphs, fonts and a whole
// document, so that a file far beyond any real one or cut short is refused
// as soon as the reader finds it instead of costing time and memory, or
// half a report, on every use. Every document is held to the memory of its
// pictures, which a few bytes of a picture's header can multiply a
// thousandfold.
struct ReadLimits {
    qsizetype maxParagraphs = std::numeric_limits<qsizetype>::max();
    qsizetype maxFonts = std::numeric_limits<qsizetype>::max();
    qsizetype maxPictureMemory = kMaxPictureMemory;
    UnclosedDocument unclosedDocument = UnclosedDocument::Kept;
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
// {\nonshppict ...} copy skipped. Other kinds of picture, broken data and
// images above 10000 pixels a side are left out; the text around them is
// read. A picture that would take the pictures of the document past
// `limits.maxPictureMemory` decoded refuses the document, naming it.
//
// Formats: font family and size, bold, italic, underline, strike-out,
// text and background colour, super- and subscript; paragraph alignment,
// left, right and first-line indents, space before and after, line
// spacing, page break before. Indents and spaces are in document units
// (1/96 inch). The page margins (\margl ...) are kept for writing (see
// PageMargins.h).
//
// The read is tolerant: unknown words are passed over, unbalanced braces
// and an early end keep what was read (unless `limits` refuse a document
// that is not closed). Work is linear in the input.
// Undo is off while reading; the document ends unmodified with an empty
// undo stack.
//
// Throws ReadError: NotRtf when !looksLikeRtf(bytes), NestingTooDeep when
// groups nest deeper than a real document does, TooManyParagraphs,
// TooManyFonts or PictureMemory when the document goes past `limits`, and
// Truncated when the limits refuse a document that is not closed. The
// document is empty then.
void readDocument(QByteArrayView bytes, QTextDocument& document, const ReadLimits& limits = {});

}  // namespace rtf
