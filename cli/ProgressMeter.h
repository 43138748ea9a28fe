#pragma once

#include <chrono>
#include <cstdio>

namespace cli {

// Rows done and rows per second on a terminal's standard error, for long
// inputs only, on a line of its own that each report rewrites.
class ProgressMeter {
public:
    enum class Display { Shown, Hidden };
    ProgressMeter(std::FILE* terminal, Display display);
    ~ProgressMeter() { finish(); }

    // Ends the line of progress, if one was shown, so that what is written
    // next starts a line of its own.
    void finish();

    void rowDone()
    {
        if (enabled_ && (++rows_ & 0xFFF) == 0)
            maybeShow();
    }

private:
    using Clock = std::chrono::steady_clock;
    void maybeShow();

    std::FILE* terminal_;
    bool enabled_;
    bool shown_ = false;
    long rows_ = 0;
    Clock::time_point start_ = Clock::now();
    Clock::time_point lastShown_ = start_;
};

}  // namespace cli
