#include "platform/FontSystemWarmUp.h"

#include <QtGlobal>

#ifndef Q_OS_WIN
#include <fontconfig/fontconfig.h>
#include <locale.h>  // newlocale, uselocale: the POSIX per-thread locales

#include <cstdlib>
#include <string>
#endif

#include <system_error>

namespace platform {

namespace {

#ifndef Q_OS_WIN

constexpr const char* kStartupIdVariable = "DESKTOP_STARTUP_ID";

// The X11 connection takes the desktop's start-up notice from the
// environment and removes it while the reading runs, and removing a
// variable moves the ones after it down a place, where a concurrent look-up
// could step over one of them. Placed last, it has nothing after it to move.
void placeStartupIdLast()
{
    const char* value = std::getenv(kStartupIdVariable);
    if (!value)
        return;
    const std::string kept = value;
    unsetenv(kStartupIdVariable);
    setenv(kStartupIdVariable, kept.c_str(), /*overwrite=*/1);
}

// The application object sets the process's locale while the reading runs;
// the reading parses numbers in a locale of its own, the one the user's
// environment names, as it would after the application had set it.
locale_t ownLocale()
{
    if (locale_t named = newlocale(LC_ALL_MASK, "", nullptr))
        return named;
    return newlocale(LC_ALL_MASK, "C", nullptr);
}

#endif

}  // namespace

FontSystemWarmUp::FontSystemWarmUp()
{
#ifndef Q_OS_WIN
    if (std::getenv("WAYLAND_DISPLAY"))
        return;
    placeStartupIdLast();
    const locale_t locale = ownLocale();
    if (!locale)
        return;
    try {
        // FcInit is safe against a concurrent first use from the window
        // system: whichever finishes second drops its copy.
        reader_ = std::thread([locale] {
            uselocale(locale);
            FcInit();
            uselocale(LC_GLOBAL_LOCALE);
            freelocale(locale);
        });
    } catch (const std::system_error&) {
        // No thread to spare: the fonts are read when first used, as always.
        freelocale(locale);
    }
#endif
}

FontSystemWarmUp::~FontSystemWarmUp() { waitUntilRead(); }

void FontSystemWarmUp::waitUntilRead()
{
    if (reader_.joinable())
        reader_.join();
}

}  // namespace platform
