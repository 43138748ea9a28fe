#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace ui {

// The frame the window system draws around a window, as long as it has not
// said what it is (an X11 window manager says so only once the window is on
// the screen): a title bar and thin borders, at 96 dpi.
inline constexpr QMargins kAssumedWindowFrame{8, 31, 8, 8};

// Where a window stands: the top-left corner of its frame, as QWidget::move
// takes it, and the size inside the frame, as QWidget::resize takes it.
struct WindowPlace {
    QPoint framePosition;
    QSize size;

    bool operator==(const WindowPlace&) const = default;
};

// The place of a window in `available`, the part of its screen that windows
// may take (the screen less its task bar), when it was designed to stand at
// `designed` with `frame` around it. A window that fits where it was
// designed stays there; one that would stick out is moved in as far as
// needed and no further; one larger than the area is made as large as the
// area, but never smaller than `minimum`, and then stands at its top-left
// corner.
WindowPlace fitWindowPlace(const WindowPlace& designed, const QMargins& frame,
                           const QRect& available, QSize minimum = {});

// Fits `window` to its screen when it is first shown. A window given a
// place of its own (QWidget::move) keeps it and its size where the screen has
// room for them; any other window is centred over its parent (or on the
// screen), as Qt centres a dialog. Later showings keep whatever the user
// made of the window.
void fitToScreenWhenShown(QWidget& window);

// Resizes a window that is on the screen to `size`, as far as the screen
// has room, moving it only as far as needed to keep it there (a window
// that grows by a panel). A maximised window keeps its size.
void resizeWithinScreen(QWidget& window, QSize size);

}  // namespace ui
