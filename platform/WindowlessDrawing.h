#pragma once

#include <QtGlobal>

namespace platform {

// The Qt platform for drawing pictures and documents without a window: the
// offscreen one where a display may be missing (a Linux service, cron, a
// container); on Windows, which always has a desktop, its own platform, since
// only that one finds the system's fonts there.
inline constexpr const char* kWindowlessQtPlatform =
#ifdef Q_OS_WIN
    nullptr;
#else
    "offscreen";
#endif

}  // namespace platform
