#pragma once

#include "calc/Presets.h"

#include <QColor>
#include <QFont>

namespace scheme {

// The labels' font when the window gives none: the classic 8-point dialog
// font if it is installed, otherwise the system's sans serif, 11 px high as
// 8 points are at 96 dpi.
QFont defaultLabelFont();

// What the drawing takes from its surroundings rather than from the well.
struct SchemeStyle {
    // Background of the image and of the "d" and "D" labels: the window's
    // button face (QPalette::Button); a light grey without a window.
    QColor buttonFace = QColor(0xF0, 0xF0, 0xF0);
    // Gives the colour of the dry soil; see soilColour().
    double soilColourFactor = calc::presets::kSandColourFactor;
    QFont labelFont = defaultLabelFont();
};

}  // namespace scheme
