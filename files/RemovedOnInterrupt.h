#pragma once

#include <string>

namespace files {

// While it lives, the file at `path` is removed when the program is ended by
// SIGINT, SIGTERM or SIGHUP (on Windows, Ctrl+C and termination), after which
// the program ends as the signal would have ended it. A few such files may be
// registered at once; more are not removed.
class RemovedOnInterrupt {
public:
    explicit RemovedOnInterrupt(const std::string& path);
    ~RemovedOnInterrupt();
    RemovedOnInterrupt(const RemovedOnInterrupt&) = delete;
    RemovedOnInterrupt& operator=(const RemovedOnInterrupt&) = delete;

private:
    int slot_ = -1;
};

}  // namespace files
