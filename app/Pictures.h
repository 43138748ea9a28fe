#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

// The pictures of the windows, drawn as SVG and kept in the program's
// resources. They are rendered once, at the size they are shown and at the
// screens' pixel ratio, so they stay sharp on HiDPI screens.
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
