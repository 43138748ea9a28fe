#pragma once

#include <QComboBox>

#include <functional>
#include <optional>

// Calls `handler` on every change of an editable drop-down box that the user
// makes: a choice of an item (from the list, by the arrow keys or the wheel,
// or by Enter on a text equal to an item) with its index, or a keystroke in
// its text field without one. Changes made by the program call nothing.
//
// The box is set up as the input tables need it: typed text is never added
// as an item and never completed to one.
void onUserChange(QComboBox* box, QObject* context,
                  std::function<void(std::optional<int> chosenItem)> handler);
