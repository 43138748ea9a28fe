/*
 * Waits for a window's first paint event, then prints the monotonic time and quits the event loop.
 * An event filter notices the paint, and a zero timer puts the report off until control is back in
 * the loop.
 */
#include "bench/app/FirstPaint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace {

class FirstPaintWatcher : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            // Set before the timer starts, so further paints do not report again.
            seen_ = true;
            // Runs after this paint and its flush to the screen.
            QTimer::singleShot(0, this, [] {
                timespec now{};
                clock_gettime(CLOCK_MONOTONIC, &now);
                std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
                // Output to a pipe is buffered, so the flush sends the line out at once.
                std::fflush(stdout);
                QCoreApplication::quit();
            });
        }
        // The event is passed on, so the window still paints itself.
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

}  // namespace

void reportFirstPaintAndQuit(QWidget& window)
{
    // The window is the watcher's parent and deletes it.
    window.installEventFilter(new FirstPaintWatcher(&window));
}
