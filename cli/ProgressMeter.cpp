#include "cli/ProgressMeter.h"

namespace cli {

namespace {
constexpr auto kQuietStart = std::chrono::seconds(1);
constexpr auto kInterval = std::chrono::milliseconds(250);
}  // namespace

ProgressMeter::ProgressMeter(std::FILE* terminal, Display display)
    : terminal_(terminal), enabled_(display == Display::Shown)
{
}

void ProgressMeter::finish()
{
    if (shown_) {
        std::fprintf(terminal_, "\rстрок: %ld\033[K\n", rows_);
        std::fflush(terminal_);
    }
    shown_ = false;
    enabled_ = false;
}

void ProgressMeter::maybeShow()
{
    const auto now = Clock::now();
    if (now - start_ < kQuietStart || now - lastShown_ < kInterval)
        return;
    lastShown_ = now;
    shown_ = true;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    std::fprintf(terminal_, "\rстрок: %ld, %.0f строк/с\033[K", rows_, rows_ / seconds);
    std::fflush(terminal_);
}

}  // namespace cli
