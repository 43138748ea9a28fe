#include "cli/ResultOutput.h"

#include "cli/BatchOptions.h"
#include "files/SystemErrors.h"

#include <stdexcept>

namespace cli {

namespace {

std::optional<files::AtomicOutputFile> fileFor(const std::string& path)
{
    if (namesStandardOutput(path))
        return std::nullopt;
    return std::optional<files::AtomicOutputFile>(std::in_place, path);
}

}  // namespace

ResultOutput::ResultOutput(const std::string& path)
    : file_(fileFor(path)), buffer_(file_ ? file_->stream() : stdout)
{
}

void ResultOutput::complete()
{
    if (completed_)
        return;
    completed_ = true;
    if (!buffer_.finish()) {
        const std::string reason = files::systemErrorText(buffer_.error());
        if (!file_)
            throw std::runtime_error("не удалось записать результат на стандартный вывод: " + reason);
        throw files::WriteError(file_->path(), reason);
    }
    if (file_)
        file_->complete();
}

void ResultOutput::commit()
{
    complete();
    if (file_)
        file_->commit();
}

}  // namespace cli
