#include "files/OutputTargets.h"

#include "files/FileSystemCalls.h"
#include "files/SystemErrors.h"
#include "files/WriteError.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace files {

namespace {

namespace fs = std::filesystem;

// As many links as the system itself follows on one path (Linux's limit).
constexpr int kMaxLinks = 40;

WriteError folderError(const std::string& path)
{
    return WriteError(path, "это папка, а нужно имя файла");
}

// The file the chain of symbolic links starting at `path` ends in, whether
// or not it exists. A relative link is read from the link's own folder.
std::string followLinks(const std::string& path)
{
    fs::path current = pathOf(path);
    for (int links = 0; links <= kMaxLinks; ++links) {
        std::error_code error;
        if (!fs::is_symlink(fs::symlink_status(current, error)))
            return utf8Of(current);
        const fs::path target = fs::read_symlink(current, error);
        if (error)
            throw WriteError(path, systemErrorText(error));
        current = target.is_absolute() ? target : current.parent_path() / target;
    }
    throw WriteError(path, systemErrorText(ELOOP));
}

}  // namespace

OutputTarget outputTargetOf(const std::string& path)
{
    if (!pathOf(path).has_filename())
        throw folderError(path);
    std::error_code error;
    const fs::file_status status = fs::status(pathOf(path), error);
    if (error && error != std::errc::no_such_file_or_directory)
        throw WriteError(path, systemErrorText(error));
    switch (status.type()) {
    case fs::file_type::not_found:
    case fs::file_type::regular:
        return {OutputTarget::Kind::Replaced, followLinks(path)};
    case fs::file_type::fifo:
    case fs::file_type::character:
        return {OutputTarget::Kind::Direct, path};
    case fs::file_type::directory:
        throw folderError(path);
    default:
        throw WriteError(path, "это особый файл (сокет или блочное устройство): в него нельзя "
                               "записать результат");
    }
}

}  // namespace files
