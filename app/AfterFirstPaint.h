#pragma once

#include <functional>

class QWidget;

// Runs `step` once, from the event loop, after `window` has been painted for
// the first time: work that the first sight of the window need not wait for.
// Nothing runs when the window is destroyed first.
void afterFirstPaint(QWidget& window, std::function<void()> step);
