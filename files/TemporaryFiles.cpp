#include "files/TemporaryFiles.h"

#include "files/FileSystemCalls.h"
#include "files/SystemErrors.h"
#include "files/WriteError.h"

#include <cerrno>
#include <filesystem>
#include <random>

namespace files {

namespace {

// The longest file name (one part of a path) the usual file systems take,
// in bytes: ext4, XFS, Btrfs; NTFS takes 255 UTF-16 units, never fewer than
// the bytes of the same name in UTF-8.
constexpr size_t kMaxNameBytes = 255;
// "." before the name, ".3f9a0c12.tmp" after it.
constexpr size_t kTemporaryDecoration = 1 + 1 + 8 + 4;

// The start of the name, at most `bytes` long, cut before a UTF-8
// continuation byte so that no character is split.
std::string startOfName(const std::string& name, size_t bytes)
{
    if (name.size() <= bytes)
        return name;
    size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(name[end]) & 0xC0) == 0x80)
        --end;
    return name.substr(0, end);
}

}  // namespace

TemporaryFile createTemporaryBeside(const std::string& target)
{
    static std::mt19937 random{std::random_device{}()};
    const std::filesystem::path targetPath = pathOf(target);
    const std::string stem =
        startOfName(utf8Of(targetPath.filename()), kMaxNameBytes - kTemporaryDecoration);
    constexpr int kAttempts = 100;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        char tag[16];
        std::snprintf(tag, sizeof tag, "%08x", static_cast<unsigned>(random()));
        const std::string name = "." + stem + "." + tag + ".tmp";
        const std::string path = utf8Of(targetPath.parent_path() / pathOf(name));
        if (std::FILE* stream = createNewFile(path))
            return {path, stream};
        if (errno != EEXIST)
            break;
    }
    // The file the user asked for is what cannot be written, for the
    // reason its folder refused the temporary one.
    throw WriteError(target, systemErrorText(errno));
}

}  // namespace files
