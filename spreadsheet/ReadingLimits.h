#pragma once

#include <cstddef>

namespace spreadsheet {

// What a workbook may hold for the reader to take it. Each bounds the memory
// reading takes whatever the file says, and each is far beyond what a
// spreadsheet program writes; a workbook past one is refused with a message
// that names the workbook, the sheet and the limit.

// The characters of one cell's value (a text, a number as written, a shared
// string): the most a cell of Excel holds.
inline constexpr size_t kMaxCellCharacters = 32767;

// All shared strings of a workbook together, in bytes, each string counted
// with what keeping it costs besides its text.
inline constexpr size_t kMaxSharedStringsBytes = 64u << 20;
inline constexpr size_t kSharedStringOverhead = 16;

// How deep the elements of an XML part may nest: a worksheet needs fewer
// than ten levels.
inline constexpr int kMaxNesting = 256;

// The bytes of one piece of markup (a tag with its attributes, a comment),
// which the XML parser must hold whole.
inline constexpr size_t kMaxMarkupBytes = 1u << 20;

// The cell formats (styles.xml: cellXfs) and number formats (numFmts) a
// workbook may define; Excel allows 64,000 cell formats.
inline constexpr size_t kMaxStyles = 65536;

// The texts of a workbook's list of sheets and of its relationships
// (xl/workbook.xml and its .rels), in bytes.
inline constexpr size_t kMaxWorkbookIndexBytes = 16u << 20;

// A worksheet's own size: 1,048,576 rows of 16,384 columns (A to XFD).
inline constexpr long kMaxRows = 1048576;
inline constexpr long kMaxColumns = 16384;

}  // namespace spreadsheet
