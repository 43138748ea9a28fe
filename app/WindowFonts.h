#pragma once

#include <QFont>
#include <QStringList>

// The fonts of the windows. Sizes are pixels at 96 dpi (Qt scales them on
// HiDPI screens): the window font is "MS Sans Serif" 8 pt, an 11-pixel
// character height; the large font is 10 pt, 13 pixels.
namespace fonts {

QFont windowFont();
QFont boldFont();       // the window font in bold
QFont largeBoldFont();  // 13 pixels, bold

// Of `families`, those installed, in order. An empty list leaves the choice
// to the style hint.
QStringList installedFirst(const QStringList& families);

}  // namespace fonts
