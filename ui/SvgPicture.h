#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>
#include <QString>

// Pictures drawn as SVG in the program's resources, rendered straight through
// QtSvg (no image or icon plugin has to be found at start-up) at the size
// they are shown and at the screen's pixel ratio, so they stay sharp on HiDPI
// screens.
namespace ui {

QPixmap renderSvg(const QString& path, QSize size, qreal pixelRatio);

// An icon of `size` for the application's pixel ratio.
QIcon svgIcon(const QString& path, QSize size);

}  // namespace ui
