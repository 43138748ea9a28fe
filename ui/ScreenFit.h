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

// The geometry of the window's contents, as QWidget::setGeometry takes it,
// that puts its frame, `frame` around the contents, at `place`: the title
// bar stands where the place says, the contents below it.
QRect contentsGeometry(const WindowPlace& place, const QMargins& frame);

// The frame around `window` as the window system tells it, or
// kAssumedWindowFrame while the window is not yet on the screen and the
// system has not told it.
QMargins windowFrame(const QWidget& window);

// Fits `window` to its screen when it is first shown. A window given a
// place of its own (QWidget::move) keeps it and its size where the screen has
// room for them; any other window is centred over its parent (or on the
// screen), as Qt centres a dialog. It is the frame, title bar included, that
// is fitted: until the window system tells the frame (X11 does once the
// window is on the screen) the window is placed by kAssumedWindowFrame, and
// placed again by the real frame as soon as that is known. Later showings
// keep whatever the user made of the window.
void fitToScreenWhenShown(QWidget& window);

// Makes a window at least `size`, as far as its screen has room, moving it
// only as far as needed to keep its frame there (a window that grows by a
// panel). A window not yet framed grows from the size it was meant to have,
// and is placed again by its frame when that is known. A maximised window
// keeps its size.
void enlargeWithinScreen(QWidget& window, QSize size);

}  // namespace ui
