#include "ui/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace ui {

namespace {

// The frame around `window` as the window system reports it, or the one it
// is likely to draw while it reports none.
QMargins frameOf(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    if (handle && !handle->frameMargins().isNull())
        return handle->frameMargins();
    return kAssumedWindowFrame;
}

// The screen a window goes on: the one its own place lies on, or its
// parent's, or the one Qt chose for it.
QScreen* screenOf(const QWidget& window, bool ownPlace)
{
    if (ownPlace) {
        if (QScreen* screen = QGuiApplication::screenAt(window.pos()))
            return screen;
    }
    if (const QWidget* parent = window.parentWidget())
        return parent->window()->screen();
    return window.screen();
}

// A position within [first, first + room) for an extent, as near to
// `position` as may be; the first place when the extent is larger.
int within(int position, int extent, int first, int room)
{
    return std::max(first, std::min(position, first + room - extent));
}

void fitToScreen(QWidget& window)
{
    // A window not given a place of its own goes where Qt would put it:
    // centred over its parent, or on its screen. Qt's own placing of a
    // dialog misses the screen's edge by the frame.
    const bool ownPlace = window.testAttribute(Qt::WA_Moved);
    const QScreen* screen = screenOf(window, ownPlace);
    if (!screen)
        return;
    const QMargins frame = frameOf(window);
    const QRect area = screen->availableGeometry();
    WindowPlace designed{window.pos(), window.size()};
    if (!ownPlace) {
        const QSize outer = fitWindowPlace(designed, frame, area, window.minimumSize())
                                .size.grownBy(frame);
        const QWidget* parent = window.parentWidget();
        const QRect over = parent ? parent->window()->frameGeometry() : area;
        designed.framePosition = over.center() - QPoint(outer.width() / 2, outer.height() / 2);
    }
    const WindowPlace fitted = fitWindowPlace(designed, frame, area, window.minimumSize());
    window.move(fitted.framePosition);
    window.resize(fitted.size);
}

// Fits its window the first time it is shown, then goes.
class FitOnFirstShow : public QObject {
public:
    explicit FitOnFirstShow(QWidget& window) : QObject(&window), window_(window) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The show event comes before the window is on the screen, so the
        // window appears in its fitted place at once.
        if (watched == &window_ && event->type() == QEvent::Show) {
            fitToScreen(window_);
            window_.removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
};

}  // namespace

WindowPlace fitWindowPlace(const WindowPlace& designed, const QMargins& frame,
                           const QRect& available, QSize minimum)
{
    const QSize frameExtent(frame.left() + frame.right(), frame.top() + frame.bottom());
    const QSize size = designed.size.boundedTo(available.size() - frameExtent).expandedTo(minimum);
    const QSize outer = size + frameExtent;
    return {{within(designed.framePosition.x(), outer.width(), available.left(), available.width()),
             within(designed.framePosition.y(), outer.height(), available.top(),
                    available.height())},
            size};
}

void fitToScreenWhenShown(QWidget& window) { window.installEventFilter(new FitOnFirstShow(window)); }

void resizeWithinScreen(QWidget& window, QSize size)
{
    if (window.isMaximized() || window.isFullScreen())
        return;
    const QScreen* screen = window.screen();
    if (!screen) {
        window.resize(size);
        return;
    }
    const WindowPlace fitted = fitWindowPlace({window.pos(), size}, frameOf(window),
                                              screen->availableGeometry(), window.minimumSize());
    window.move(fitted.framePosition);
    window.resize(fitted.size);
}

}  // namespace ui
