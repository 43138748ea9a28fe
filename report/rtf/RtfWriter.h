#pragma once

#include <QByteArray>

#include "report/rtf/DocumentParts.h"

class QIODevice;
class QTextDocument;

namespace rtf {

// The document as RTF, in 7-bit ASCII:
//   {\rtf1\ansi\ansicpg1251\deff0\uc1, a font table (\fcharset204, font 0
//   is the document's default font), a colour table, the document's
//   information when it has any (DocumentInfo.h), A4 paper with the
//   document's page margins (PageMargins.h).
// Each block outside tables becomes one paragraph ended by one \par, so
// readDocument gives back as many blocks. Per paragraph: alignment,
// indents, space before and after, line spacing, page break before. Per
// run of text, each in a group of its own: font family and size, bold,
// italic, underline, strike-out, text and background colour, super- and
// subscript. Every character beyond ASCII is written as a signed \uN
// followed by its Windows-1251 byte, or '?' where that code page has none.
// U+2028 becomes \line, a tab \tab.
// A picture (DocumentPictures.h) is written as PNG data in hexadecimal,
// {\pict\pngblip\picwN\pichN\picwgoalN\pichgoalN ...}: its size in
// pixels and the size shown in twips. A picture whose image the document
// does not hold and other objects are left out.
// A table (QTextTable) becomes an RTF table, row by row: a row definition
// \trowd\trgaphN\trleftN, \trqc or \trqr for a centred or right-aligned
// table, \trhdr for the rows headerRowCount() repeats, and per cell the
// table's border on its four sides (\clbrdrt\brdrs\brdrwN ...), its
// background \clcbpatN from the colour table, and its right edge \cellxN
// (TableColumns.h gives the column widths on the A4 text width); then each
// paragraph of each cell as \pard\intbl ..., the last of a cell ended by
// \cell instead of \par, and \row. A cell spanning columns is one wider
// cell; one spanning rows is merged vertically (\clvmgf, then \clvmrg on an
// empty cell in each row below). A table within a cell is written as
// paragraphs of that cell. readDocument gives back one paragraph per row, the
// cells' texts apart by tabs.
QByteArray writeDocument(const QTextDocument& document);

// The same RTF of a document in parts (DocumentParts.h), written to `device`
// as it is made: the header of the first part with the fonts and colours of
// every part (each part is made twice, once to collect them), then each
// part's paragraphs, those of every part after the first beginning a page
// (\pagebb), and a table made in pieces as one table, its header rows
// written once. Holds one part, or a few hundred rows of a table, at a time.
// `progress` is told after each part, while the fonts are collected and
// while the parts are written (parts done of twice their number). False
// when it gave up or the device did not take every byte.
bool writeDocumentParts(DocumentParts& parts, QIODevice& device, const Progress& progress = {});

}  // namespace rtf
