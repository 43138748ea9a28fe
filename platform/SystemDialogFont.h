#pragma once

#include <QtGlobal>

namespace platform {

// On Windows every program's dialogs use the system's dialog font, and the
// windows take it too, in the size their layout was drawn for; elsewhere the
// windows keep the families their layout was drawn with.
inline constexpr bool kWindowsUseSystemDialogFont =
#ifdef Q_OS_WIN
    true;
#else
    false;
#endif

}  // namespace platform
