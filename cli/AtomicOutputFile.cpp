#include "cli/AtomicOutputFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace cli {

namespace {
std::runtime_error fileError(const std::string& path)
{
    return std::runtime_error("не удалось записать файл «" + path + "»: " +
                              std::strerror(errno));
}
}  // namespace

AtomicOutputFile::AtomicOutputFile(std::string path)
    : path_(std::move(path)), temporaryPath_(path_ + ".XXXXXX")
{
    const int fd = ::mkstemp(temporaryPath_.data());
    if (fd < 0)
        throw fileError(path_);
    // mkstemp creates the file for the owner only; give it the usual rights.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    stream_ = ::fdopen(fd, "w");
    if (!stream_) {
        ::close(fd);
        ::unlink(temporaryPath_.c_str());
        throw fileError(path_);
    }
}

AtomicOutputFile::~AtomicOutputFile()
{
    if (stream_) {
        std::fclose(stream_);
        ::unlink(temporaryPath_.c_str());
    }
}

void AtomicOutputFile::commit()
{
    const bool written = std::fflush(stream_) == 0 && ::fsync(::fileno(stream_)) == 0;
    const bool closed = std::fclose(stream_) == 0;
    stream_ = nullptr;
    if (!written || !closed || std::rename(temporaryPath_.c_str(), path_.c_str()) != 0) {
        const auto error = fileError(path_);
        ::unlink(temporaryPath_.c_str());
        throw error;
    }
}

}  // namespace cli
