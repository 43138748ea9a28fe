#pragma once

#include "ui/ErrorText.h"
#include "ui/MessageBoxes.h"

#include <exception>

namespace ui {

// Runs an event handler and shows whatever it throws in an error box; the
// handler's command ends there and the event loop goes on. Every handler that
// can throw runs through this at its own boundary: QtWidgets and QtGui are
// built without exception support, so an exception unwinding through their
// frames would skip their clean-up.
template <typename Handler>
void runHandler(MessageBoxes& boxes, QWidget* window, Handler&& handler)
{
    try {
        handler();
    } catch (...) {
        boxes.error(window, errorText(std::current_exception()));
    }
}

}  // namespace ui
