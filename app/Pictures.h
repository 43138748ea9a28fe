#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// The pictures of the windows, drawn as SVG and rendered at build time into
// the program's resources at the size they are shown, once for ordinary and
// once for HiDPI screens.
namespace pictures {

inline constexpr QSize kButtonPictureSize{48, 48};
inline constexpr QSize kWellPictureSize{82, 188};
inline constexpr QSize kBannerSize{418, 114};

QIcon calculator();   // the "Расчет " button
QIcon tickedList();   // the "Отчет " button: a sheet with a ticked list
QIcon wellCutaway();  // the "Рисунок  колодца" button
QIcon applicationIcon();
QPixmap aboutBanner(qreal pixelRatio);  // the maker's banner of the About window

}  // namespace pictures
