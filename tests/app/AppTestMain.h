#pragma once

#include "ui/ScriptedMessageBoxes.h"

namespace apptest {

// The boxes of the application object itself (errors escaping an event).
ui::ScriptedMessageBoxes& applicationMessageBoxes();

}  // namespace apptest
