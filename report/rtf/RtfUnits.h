#pragma once

namespace rtf {

// RTF measures in twips, 1/1440 inch. QTextDocument lengths (margins,
// indents) are in its layout units of 1/96 inch, the units Qt's own HTML
// and ODF code assume; one unit is therefore 15 twips.
inline constexpr double kTwipsPerUnit = 15.0;
inline constexpr double kTwipsPerMillimetre = 1440.0 / 25.4;
// With \slmult1 line spacing counts in 240ths of a single line.
inline constexpr double kTwipsPerSingleLine = 240.0;
// Font sizes are in half-points (\fs24 is 12 pt).
inline constexpr double kHalfPointsPerPoint = 2.0;

}  // namespace rtf
