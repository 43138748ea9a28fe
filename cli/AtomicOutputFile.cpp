/*
 * Callers write to a temporary's stream, and commit() flushes, closes and renames it over the
 * target. A non-null stream_ marks the uncommitted state for the destructor. commit() can run only
 * once per object, since it closes the stream whatever the outcome.
 */
#include "cli/AtomicOutputFile.h"

#include "cli/FileSystemCalls.h"

#include "cli/TemporaryFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace cli {

namespace {
std::runtime_error fileError(const std::string& path, const std::string& reason)
{
    return std::runtime_error("не удалось записать файл «" + path + "»: " + reason);
}
}  // namespace

AtomicOutputFile::AtomicOutputFile(std::string path) : path_(std::move(path))
{
    TemporaryFile temporary = createTemporaryBeside(path_);
    temporaryPath_ = std::move(temporary.path);
    stream_ = temporary.stream;
    removedOnInterrupt_ = std::make_unique<fsys::RemovedOnInterrupt>(temporaryPath_);
    fsys::copyPermissions(path_, stream_);
}

AtomicOutputFile::~AtomicOutputFile()
{
    if (stream_) {
        std::fclose(stream_);
        fsys::removeFile(temporaryPath_);
    }
}

void AtomicOutputFile::commit()
{
    const bool written = fsys::flushToDisk(stream_);
    // errno is copied at once because the fclose below may overwrite it; an earlier flush error
    // also wins over a close error.
    std::string reason = written ? "" : std::strerror(errno);
    if (std::fclose(stream_) != 0 && reason.empty())
        reason = std::strerror(errno);
    // Cleared before the throw below, so the destructor does not close the stream again.
    stream_ = nullptr;
    std::error_code renamed;
    if (reason.empty())
        std::filesystem::rename(fsys::pathOf(temporaryPath_), fsys::pathOf(path_), renamed);
    if (!reason.empty() || renamed) {
        fsys::removeFile(temporaryPath_);
        throw fileError(path_, reason.empty() ? renamed.message() : reason);
    }
}

}  // namespace cli
