#pragma once

#include <QGuiApplication>

namespace ui {

// The busy cursor over every window of the program while a long command
// (a report of a whole line, an export of many wells) runs on the GUI
// thread; the cursor comes back however the command ends.
class WaitCursor {
public:
    WaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace ui
