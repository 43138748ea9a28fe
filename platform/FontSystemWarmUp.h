#pragma once

#include <thread>

namespace platform {

// Reads the system's font configuration on a thread of its own while the
// program connects to the display. On Linux the first initialisation of
// fontconfig (its configuration files and font caches) is the largest single
// piece of a window's start-up, and none of it needs the display: the
// program's first font then finds it done. On Windows the window system
// reads its fonts itself, and in a Wayland session the display's start-up
// may rewrite the environment the reading depends on; there this does
// nothing and the fonts are read when first used.
//
// Construct it before the application object, while the program has only
// the one thread.
class FontSystemWarmUp {
public:
    FontSystemWarmUp();
    ~FontSystemWarmUp();  // waits, as waitUntilRead()

    FontSystemWarmUp(const FontSystemWarmUp&) = delete;
    FontSystemWarmUp& operator=(const FontSystemWarmUp&) = delete;

    // Call before the first font is used, so that the font system does not
    // start reading its configuration a second time meanwhile.
    void waitUntilRead();

private:
    std::thread reader_;
};

}  // namespace platform
