#include "cli/ResultOutput.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace cli {

namespace {
bool isStandardOutput(const std::string& path) { return path.empty() || path == "-"; }

std::optional<files::AtomicOutputFile> fileFor(const std::string& path)
{
    if (isStandardOutput(path))
        return std::nullopt;
    return std::optional<files::AtomicOutputFile>(std::in_place, path);
}
}  // namespace

ResultOutput::ResultOutput(const std::string& path)
    : file_(fileFor(path)), buffer_(file_ ? file_->stream() : stdout)
{
}

void ResultOutput::finish()
{
    if (!buffer_.finish())
        throw std::runtime_error("ошибка записи результата: " + std::string(std::strerror(errno)));
    if (file_)
        file_->commit();
}

}  // namespace cli
