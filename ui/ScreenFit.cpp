#include "ui/ScreenFit.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace ui {

namespace {

// The screen a window goes on: the one its own place lies on, or its
// parent's, or the one Qt chose for it.
QScreen* screenOf(const QWidget& window, QPoint ownPlace, bool hasOwnPlace)
{
    if (hasOwnPlace) {
        if (QScreen* screen = QGuiApplication::screenAt(ownPlace))
            return screen;
    }
    if (const QWidget* parent = window.parentWidget())
        return parent->window()->screen();
    return window.screen();
}

// The window system has told the frame around `window`. A frame of
// nothing is an answer too once the window is on the screen (no window
// manager, or a frameless window).
bool frameKnown(const QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle && (!handle->frameMargins().isNull() || handle->isExposed());
}

// A position within [first, first + room) for an extent, as near to
// `position` as may be; the first place when the extent is larger.
int within(int position, int extent, int first, int room)
{
    return std::max(first, std::min(position, first + room - extent));
}

// Where one window stands on its screen. The window system draws a frame
// around the window's contents, and the frame must lie within the
// available area, its title bar above all: the close box is in it. Qt
// places a window by its contents (QWidget::setGeometry) exactly on every
// system, but an X11 window manager tells the frame only once the window
// is on the screen; till then the frame is assumed, and the window is
// placed again by the real one the moment it is shown.
class ScreenPlacement : public QObject {
public:
    // The placement of `window`, made on first use; it lives as long as the
    // window.
    static ScreenPlacement& of(QWidget& window)
    {
        const auto children = window.findChildren<QObject*>(kName, Qt::FindDirectChildrenOnly);
        for (QObject* child : children) {
            if (auto* placement = dynamic_cast<ScreenPlacement*>(child))
                return *placement;
        }
        return *new ScreenPlacement(window);
    }

    // Fits the window when it is next shown.
    void fitWhenShown() { window_.installEventFilter(this); }

    // Puts the window's frame at `wanted` fitted into the available area of
    // `screen`.
    void place(const WindowPlace& wanted, const QScreen& screen)
    {
        wanted_ = wanted;
        area_ = screen.availableGeometry();
        placeBy(windowFrame(window_));
        if (!frameKnown(window_))
            awaitFrame();
    }

    // The frame is still assumed: the window is placed again when shown.
    bool awaitsFrame() const { return awaitedOn_ != nullptr; }
    const WindowPlace& wanted() const { return wanted_; }
    const WindowPlace& placed() const { return placed_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The show event comes before the window is on the screen, so the
        // window appears in its fitted place at once.
        if (watched == &window_ && event->type() == QEvent::Show) {
            window_.removeEventFilter(this);
            fitToScreen();
        } else if (watched == awaitedOn_ && event->type() == QEvent::Expose &&
                   awaitedOn_->isExposed()) {
            // The window manager frames a window before it shows it.
            const QMargins frame = awaitedOn_->frameMargins();
            awaitedOn_->removeEventFilter(this);
            awaitedOn_ = nullptr;
            if (frame != frame_)
                placeBy(frame);
        }
        return false;
    }

private:
    static constexpr const char* kName = "ui::ScreenPlacement";

    explicit ScreenPlacement(QWidget& window) : QObject(&window), window_(window)
    {
        setObjectName(QString::fromLatin1(kName));
    }

    void fitToScreen()
    {
        // A window not given a place of its own goes where Qt would put it:
        // centred over its parent, or on its screen. Qt's own placing of a
        // dialog misses the screen's edge by the frame.
        const bool ownPlace = window_.testAttribute(Qt::WA_Moved);
        // Placed by QWidget::move, the window's position is its frame's.
        WindowPlace designed{window_.pos(), window_.size()};
        const QScreen* screen = screenOf(window_, designed.framePosition, ownPlace);
        if (!screen)
            return;
        if (!ownPlace) {
            const QMargins frame = windowFrame(window_);
            const QRect area = screen->availableGeometry();
            const QSize outer = fitWindowPlace(designed, frame, area, window_.minimumSize())
                                    .size.grownBy(frame);
            const QWidget* parent = window_.parentWidget();
            const QRect over = parent ? parent->window()->frameGeometry() : area;
            designed.framePosition = over.center() - QPoint(outer.width() / 2, outer.height() / 2);
        }
        place(designed, *screen);
    }

    void placeBy(const QMargins& frame)
    {
        frame_ = frame;
        placed_ = fitWindowPlace(wanted_, frame, area_, window_.minimumSize());
        window_.setGeometry(contentsGeometry(placed_, frame));
    }

    void awaitFrame()
    {
        QWindow* handle = window_.windowHandle();
        if (!handle || awaitedOn_ == handle)
            return;
        awaitedOn_ = handle;
        handle->installEventFilter(this);
    }

    QWidget& window_;
    WindowPlace wanted_;
    WindowPlace placed_;
    QRect area_;
    QMargins frame_;
    QWindow* awaitedOn_ = nullptr;  // the window's handle, until it shows with its frame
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

QMargins windowFrame(const QWidget& window)
{
    return frameKnown(window) ? window.windowHandle()->frameMargins() : kAssumedWindowFrame;
}

QRect contentsGeometry(const WindowPlace& place, const QMargins& frame)
{
    return {place.framePosition + QPoint(frame.left(), frame.top()), place.size};
}

void fitToScreenWhenShown(QWidget& window) { ScreenPlacement::of(window).fitWhenShown(); }

void enlargeWithinScreen(QWidget& window, QSize size)
{
    if (window.isMaximized() || window.isFullScreen())
        return;
    const QScreen* screen = window.screen();
    if (!screen) {
        window.resize(window.size().expandedTo(size));
        return;
    }
    ScreenPlacement& placement = ScreenPlacement::of(window);
    // Not yet framed, the window grows from the size it was meant to have
    // where it stands now; on the screen, from what it is.
    const WindowPlace from = placement.awaitsFrame()
                                 ? WindowPlace{placement.placed().framePosition,
                                               placement.wanted().size}
                                 : WindowPlace{window.frameGeometry().topLeft(), window.size()};
    placement.place({from.framePosition, from.size.expandedTo(size)}, *screen);
}

}  // namespace ui
