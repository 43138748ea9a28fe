#include "app/WindowFonts.h"

#include <QStringList>

namespace fonts {

namespace {

constexpr int kWindowFontPixels = 11;
constexpr int kLargeFontPixels = 13;

// The layout of the windows (column widths, label places, button sizes) was
// designed around "MS Sans Serif". Where it is missing, a sans serif with
// Arial's metrics keeps the texts inside their cells and buttons; the
// system's sans serif is the last resort.
QFont sansSerif(int pixels, bool bold)
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("Arial")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

QFont windowFont() { return sansSerif(kWindowFontPixels, false); }
QFont boldFont() { return sansSerif(kWindowFontPixels, true); }
QFont largeBoldFont() { return sansSerif(kLargeFontPixels, true); }

}  // namespace fonts
