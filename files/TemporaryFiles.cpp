#include "files/TemporaryFiles.h"

#include "files/AtomicOutputFile.h"
#include "files/FileSystemCalls.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <stdexcept>

namespace files {

TemporaryFile createTemporaryBeside(const std::string& target)
{
    static std::mt19937 random{std::random_device{}()};
    const std::filesystem::path targetPath = pathOf(target);
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        char tag[16];
        std::snprintf(tag, sizeof tag, "%08x", static_cast<unsigned>(random()));
        const std::string name = "." + utf8Of(targetPath.filename()) + "." + tag + ".tmp";
        const std::string path = utf8Of(targetPath.parent_path() / pathOf(name));
        if (std::FILE* stream = createNewFile(path))
            return {path, stream};
        if (errno != EEXIST)
            break;
    }
    // The file the user asked for is what cannot be written, for the
    // reason its folder refused the temporary one.
    throw std::runtime_error(writeFailure(target, std::strerror(errno)));
}

}  // namespace files
