#include "cli/TemporaryFiles.h"

#include "cli/FileSystemCalls.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace cli {

TemporaryFile createTemporaryBeside(const std::string& target)
{
    static std::mt19937 random{std::random_device{}()};
    const std::filesystem::path targetPath = fsys::pathOf(target);
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        char tag[16];
        std::snprintf(tag, sizeof tag, "%08x", static_cast<unsigned>(random()));
        const std::string name = "." + fsys::utf8Of(targetPath.filename()) + "." + tag + ".tmp";
        const std::string path = fsys::utf8Of(targetPath.parent_path() / fsys::pathOf(name));
        if (std::FILE* stream = fsys::createNewFile(path))
            return {path, stream};
        if (errno != EEXIST)
            break;
    }
    throw std::runtime_error("не удалось создать временный файл рядом с «" + target + "»: " +
                             std::strerror(errno));
}

}  // namespace cli
