#pragma once

#include <QToolButton>

// A push button with its picture above its caption. The caption wraps onto a
// second line at a blank when it is wider than the button, so that a long
// caption ("Рисунок  колодца") is never cut whatever font the system gives.
// A click takes the keyboard focus, as a push button's does; Enter presses
// the focused button, as Space does.
class PictureButton : public QToolButton {
    Q_OBJECT

public:
    PictureButton(const QString& caption, const QIcon& picture, QSize pictureSize,
                  QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
