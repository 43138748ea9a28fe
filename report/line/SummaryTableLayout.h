#pragma once

#include "report/line/LineReport.h"

#include <QFont>
#include <QList>
#include <QTextLength>

// How the summary table of a line's report is set: the type size and the
// width of every column, made from the table's own texts so that no number
// and no word of it is ever split across lines.
namespace linereport {

// The narrowest text a line's report is printed in: a stamped sheet's, inside
// the frame (185 mm) less 5 mm on either side. A plain page's is wider.
inline constexpr qreal kNarrowestTextWidthMm = 175;

// The type sizes the table may take, the largest first: a smaller one only
// when the table's words do not fit the narrowest text in a larger one.
inline constexpr qreal kLargestTablePoints = 9;
inline constexpr qreal kSmallestTablePoints = 6;

// Room a column takes beside its text: the cell's padding on either side and
// a border, in pixels at 96 dpi as the text layout takes them.
inline constexpr qreal kCellPadding = 2;
inline constexpr qreal kCellBorder = 1;

struct SummaryTableLayout {
    qreal pointSize = kLargestTablePoints;
    // The number column first, then one per header; in percent of the text's
    // width, together 100.
    QList<QTextLength> columnWidths;
};

// Each column is at least as wide as the widest unbroken piece of its texts
// (a number, a word of a cell, a word of its header in bold, its unit), so
// that a cell wraps only between words; the room left goes to the columns
// whose texts wrap, as far as they would stand on one line. The type is the
// largest size, in half points, at which those widths fit the narrowest text;
// when not even the smallest does (a name of one very long word), a word
// wider than a fifth of the text may break. `font` is the table's face; its
// size is replaced.
SummaryTableLayout layOutSummaryTable(const LineReportContents& contents, QFont font);

}  // namespace linereport
