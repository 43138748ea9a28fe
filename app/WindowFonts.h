#pragma once

#include <QFont>
#include <QStringList>

class QWidget;

// The fonts of the windows. Sizes are pixels at 96 dpi (Qt scales them on
// HiDPI screens): the window font is "MS Sans Serif" 8 pt, an 11-pixel
// character height; the large font is 10 pt, 13 pixels.
namespace fonts {

QFont windowFont();
QFont boldFont();       // the window font in bold
QFont largeBoldFont();  // 13 pixels, bold

// The desktop's own font for `widget` (menus keep it, as menus do), whole:
// none of its properties is taken over from the window's font, so it is the
// very font the desktop's other controls draw with, and shares their
// glyphs rather than making a near-copy of the font to draw from.
QFont desktopFont(const QWidget& widget);

// Of `families`, those installed, in order. An empty list leaves the choice
// to the style hint.
QStringList installedFirst(const QStringList& families);

}  // namespace fonts
