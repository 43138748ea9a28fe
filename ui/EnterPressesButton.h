#pragma once

class QAbstractButton;

namespace ui {

// Return and Enter press the button while it has the keyboard focus, as Space
// does: on the desktop these users come from, Enter presses the focused
// button. A disabled or hidden button stays unpressed.
void pressOnEnter(QAbstractButton& button);

}  // namespace ui
