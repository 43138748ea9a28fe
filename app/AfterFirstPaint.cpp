#include "app/AfterFirstPaint.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

class FirstPaintWatcher : public QObject {
public:
    FirstPaintWatcher(QWidget& window, std::function<void()> step)
        : QObject(&window), step_(std::move(step))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && !due_) {
            due_ = true;
            watched->removeEventFilter(this);
            // Queued behind this paint and its flush to the screen.
            QTimer::singleShot(0, this, [this] {
                step_();
                deleteLater();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> step_;
    bool due_ = false;
};

}  // namespace

void afterFirstPaint(QWidget& window, std::function<void()> step)
{
    new FirstPaintWatcher(window, std::move(step));
}
