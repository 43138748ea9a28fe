#pragma once

#include <QSettings>

namespace ui {

// The settings the program keeps between runs (the lists opened last, the
// project card of the reports): an INI file of the user's, wherever
// QSettings keeps them on the system.
QSettings programSettings();

}  // namespace ui
