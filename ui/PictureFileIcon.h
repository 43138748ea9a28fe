#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

namespace ui {

// An icon drawn from a picture file rendered at the size it is shown at
// (`path`, e.g. ":/app/well.png") and, for HiDPI screens, from the same name
// with "@2x" before the extension at twice that size.
//
// Unlike QIcon(path), which decodes every variant when it is made, the file
// is read when the icon is first drawn, and only the variant the screen
// needs: a window's pictures cost nothing before the window is painted, and
// a hidden button's picture nothing until it is shown. A missing "@2x" file
// falls back to the ordinary one; disabled and other modes are derived by
// the style, as for any icon.
QIcon pictureFileIcon(const QString& path, QSize size);

}  // namespace ui
