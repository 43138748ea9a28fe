#include "files/AtomicOutputFile.h"

#include "files/FileSystemCalls.h"
#include "files/TemporaryFiles.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace files {

std::string writeFailure(const std::string& path, const std::string& reason)
{
    return "не удалось записать файл «" + path + "»: " + reason;
}

AtomicOutputFile::AtomicOutputFile(std::string path) : path_(std::move(path))
{
    TemporaryFile temporary = createTemporaryBeside(path_);
    temporaryPath_ = std::move(temporary.path);
    stream_ = temporary.stream;
    removedOnInterrupt_ = std::make_unique<RemovedOnInterrupt>(temporaryPath_);
    copyPermissions(path_, stream_);
}

AtomicOutputFile::~AtomicOutputFile()
{
    if (stream_) {
        std::fclose(stream_);
        removeFile(temporaryPath_);
    }
}

void AtomicOutputFile::write(std::string_view bytes)
{
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size())
        throw std::runtime_error(writeFailure(path_, std::strerror(errno)));
}

void AtomicOutputFile::commit()
{
    const bool written = flushToDisk(stream_);
    std::string reason = written ? "" : std::strerror(errno);
    if (std::fclose(stream_) != 0 && reason.empty())
        reason = std::strerror(errno);
    stream_ = nullptr;
    std::error_code renamed;
    if (reason.empty())
        std::filesystem::rename(pathOf(temporaryPath_), pathOf(path_), renamed);
    if (!reason.empty() || renamed) {
        removeFile(temporaryPath_);
        throw std::runtime_error(writeFailure(path_, reason.empty() ? renamed.message() : reason));
    }
}

void writeFileAtomically(const std::string& path, std::string_view bytes)
{
    AtomicOutputFile file(path);
    file.write(bytes);
    file.commit();
}

}  // namespace files
