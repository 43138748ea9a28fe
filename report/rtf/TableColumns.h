#pragma once

#include <vector>

class QTextTableFormat;

namespace rtf {

// The widths in twips of a table's `columns` on a page whose text is
// `textWidthTwips` wide, from the table format's column width constraints:
// a percentage is of the table's width, a fixed length is kept, and the
// variable columns (and those without a constraint) share what is left
// equally, each at least kMinimumColumnTwips. The table is as wide as its
// format says (a percentage of the text width, or a fixed length), the
// whole text width when the format leaves it variable.
inline constexpr int kMinimumColumnTwips = 567;  // 1 cm

std::vector<int> columnWidthsTwips(const QTextTableFormat& format, int columns,
                                   int textWidthTwips);

}  // namespace rtf
