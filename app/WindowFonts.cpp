#include "app/WindowFonts.h"

#include "platform/SystemDialogFont.h"

#include <QFontDatabase>
#include <QApplication>
#include <QStringList>

namespace fonts {

namespace {

constexpr int kWindowFontPixels = 11;
constexpr int kLargeFontPixels = 13;

// The layout of the windows (column widths, label places, button sizes) was
// designed around "MS Sans Serif". Where it is missing, a sans serif with
// Arial's metrics keeps the texts inside their cells and buttons; the
// system's sans serif is the last resort.
//
// The family is settled once: asking the font system for a family it does
// not have sends it through a slow search of every font for each size and
// weight, and that was most of the program's start-up.
QFont sansSerif(int pixels, bool bold)
{
    static const QStringList families =
        platform::kWindowsUseSystemDialogFont
            ? QStringList{QApplication::font().family()}
            : installedFirst({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                              QStringLiteral("Arial")});
    QFont font;
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

}  // namespace

QStringList installedFirst(const QStringList& families)
{
    // The list of installed families, rather than hasFamily(), which first
    // resolves a missing name as an alias through the same slow search.
    const QStringList system = QFontDatabase::families();
    QStringList installed;
    for (const QString& family : families)
        if (system.contains(family, Qt::CaseInsensitive))
            installed << family;
    return installed;
}

QFont windowFont() { return sansSerif(kWindowFontPixels, false); }
QFont boldFont() { return sansSerif(kWindowFontPixels, true); }
QFont largeBoldFont() { return sansSerif(kLargeFontPixels, true); }

QFont desktopFont(const QWidget& widget)
{
    QFont font = QApplication::font(&widget);
    font.setResolveMask(QFont::AllPropertiesResolved);
    return font;
}

}  // namespace fonts
