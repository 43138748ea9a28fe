#include "cli/SafeFileNames.h"

#include "files/FileSystemCalls.h"
#include "files/RemovedOnInterrupt.h"
#include "files/SystemErrors.h"
#include "files/TemporaryFiles.h"
#include "text/Utf8.h"

#include "calc/Blanks.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace cli {

namespace {

// Room for " (99999)" and an extension within the usual 255-byte limit.
constexpr size_t kMaxStemBytes = 200;
constexpr int kMaxSuffix = 1'000'000;

bool isUnsafeByte(unsigned char c) { return c < 0x20 || c == 0x7F || c == '/' || c == '\\'; }

// U+0080 … U+009F, the C1 control characters.
bool isC1Control(std::string_view sequence)
{
    return sequence.size() == 2 && static_cast<unsigned char>(sequence[0]) == 0xC2 &&
           static_cast<unsigned char>(sequence[1]) <= 0x9F;
}

// The bidirectional controls: U+061C, U+200E, U+200F, U+202A … U+202E and
// U+2066 … U+2069. Invisible themselves, they reorder what is shown around
// them, so that "K1\u202Egpj.exe" reads as "K1exe.jpg" in a file list.
bool isBidiControl(std::string_view sequence)
{
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(sequence[k]); };
    if (sequence.size() == 2)
        return byte(0) == 0xD8 && byte(1) == 0x9C;
    if (sequence.size() != 3 || byte(0) != 0xE2)
        return false;
    return (byte(1) == 0x80 && (byte(2) == 0x8E || byte(2) == 0x8F ||
                                (byte(2) >= 0xAA && byte(2) <= 0xAE))) ||
           (byte(1) == 0x81 && byte(2) >= 0xA6 && byte(2) <= 0xA9);
}

// A dot may stay only between two characters that are not dots.
void replaceRiskyDots(std::string& stem)
{
    const std::string original = stem;
    for (size_t i = 0; i < original.size(); ++i) {
        if (original[i] != '.')
            continue;
        const bool first = i == 0, last = i + 1 == original.size();
        if (first || last || original[i - 1] == '.' || original[i + 1] == '.')
            stem[i] = '_';
    }
}

std::string errnoText() { return files::systemErrorText(errno); }

}  // namespace

std::string safeFileStem(std::string_view rowName, long line)
{
    const std::string_view name = calc::trimBlanks(rowName);
    if (name.empty())
        return std::to_string(line);

    std::string stem;
    for (size_t i = 0; i < name.size();) {
        const size_t length = text::utf8SequenceLength(name, i);
        const std::string_view sequence = name.substr(i, length == 0 ? 1 : length);
        const bool unsafe = length == 0 || (length == 1 && isUnsafeByte(sequence[0])) ||
                            isC1Control(sequence) || isBidiControl(sequence);
        const std::string_view kept = unsafe ? std::string_view("_") : sequence;
        if (stem.size() + kept.size() > kMaxStemBytes)
            break;
        stem += kept;
        i += sequence.size();
    }
    replaceRiskyDots(stem);
    return stem;
}

OutputFolder::OutputFolder(std::string path) : path_(std::move(path))
{
    std::error_code error;
    std::filesystem::path existing = files::pathOf(path_);
    while (!std::filesystem::exists(existing, error) && existing.has_relative_path() &&
           existing.has_parent_path() && existing.parent_path() != existing)
        existing = existing.parent_path();
    if (std::filesystem::exists(existing, error) && !std::filesystem::is_directory(existing, error))
        throw FileWriteError("«" + files::utf8Of(existing) + "» — не папка");
}

void OutputFolder::create()
{
    if (created_)
        return;
    std::error_code error;
    std::filesystem::create_directories(files::pathOf(path_), error);
    if (error)
        throw FileWriteError("не удалось создать папку «" + path_ +
                             "»: " + files::systemErrorText(error));
    created_ = true;
}

std::string OutputFolder::writeNewFile(const std::string& stem, std::string_view extension,
                                       std::string_view contents)
{
    create();
    const std::string plainName = stem + "." + std::string(extension);
    const std::string plainPath = files::utf8Of(files::pathOf(path_) / files::pathOf(plainName));

    // The file is written under a temporary name and given its own only when
    // complete, so a run that is killed never leaves a cut-off result.
    files::TemporaryFile temporary;
    try {
        temporary = files::createTemporaryBeside(plainPath);
    } catch (const std::runtime_error& e) {
        throw FileWriteError(e.what());
    }
    const files::RemovedOnInterrupt removedOnInterrupt(temporary.path);
    const bool written = std::fwrite(contents.data(), 1, contents.size(), temporary.stream) ==
                         contents.size();
    const bool closed = std::fclose(temporary.stream) == 0;
    if (!written || !closed) {
        const std::string reason = errnoText();
        files::removeFile(temporary.path);
        throw FileWriteError("не удалось записать «" + plainPath + "»: " + reason);
    }

    int& suffix = nextSuffix_.try_emplace(plainName, 1).first->second;
    for (; suffix <= kMaxSuffix; ++suffix) {
        const std::string path =
            suffix == 1 ? plainPath
                        : files::utf8Of(files::pathOf(path_) /
                                       files::pathOf(stem + " (" + std::to_string(suffix) + ")." +
                                                    std::string(extension)));
        const int result = files::moveWithoutReplacing(temporary.path, path);
        if (result == EEXIST)
            continue;
        if (result != 0) {
            const std::string reason = errnoText();
            files::removeFile(temporary.path);
            throw FileWriteError("не удалось создать «" + path + "»: " + reason);
        }
        ++suffix;
        return path;
    }
    files::removeFile(temporary.path);
    throw FileWriteError("в папке «" + path_ + "» слишком много файлов с именем «" + plainName +
                         "»");
}

}  // namespace cli
