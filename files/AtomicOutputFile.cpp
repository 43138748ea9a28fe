#include "files/AtomicOutputFile.h"

#include "files/FileSystemCalls.h"
#include "files/SystemErrors.h"
#include "files/TemporaryFiles.h"

#include <cerrno>
#include <filesystem>
#include <memory>
#include <system_error>

namespace files {

namespace {

using Closer = int (*)(std::FILE*);
using Stream = std::unique_ptr<std::FILE, Closer>;

// Where the temporary file of `target` goes: beside the file it replaces,
// or, for a pipe that a library writes by name, in the system's temporary
// folder (a pipe's folder, /dev, takes no files).
std::string temporaryModel(const std::string& path, const OutputTarget& target)
{
    if (target.kind == OutputTarget::Kind::Replaced)
        return target.path;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
    if (error)
        throw WriteError(path, systemErrorText(error));
    return utf8Of(folder / pathOf(fileNameOf(path)));
}

// Copies the whole file `from` into `to`; the errno value of the first
// failure, 0 when done.
int copyInto(std::FILE* from, std::FILE* to)
{
    char block[1 << 16];
    for (;;) {
        const size_t count = std::fread(block, 1, sizeof block, from);
        if (count > 0 && std::fwrite(block, 1, count, to) != count)
            return errno;
        if (count < sizeof block)
            return std::ferror(from) ? errno : 0;
    }
}

}  // namespace

AtomicOutputFile::AtomicOutputFile(std::string path, Writer writer)
    : path_(std::move(path)), target_(outputTargetOf(path_)), writer_(writer)
{
    if (target_.kind == OutputTarget::Kind::Direct && writer_ == Writer::Stream) {
        stream_ = openPipeOrDevice(target_.path);
        if (!stream_)
            throw WriteError(path_, systemErrorText(errno));
        return;
    }
    TemporaryFile temporary;
    try {
        temporary = createTemporaryBeside(temporaryModel(path_, target_));
    } catch (const WriteError& e) {
        throw WriteError(path_, e.reason());
    }
    temporaryPath_ = std::move(temporary.path);
    stream_ = temporary.stream;
    removedOnInterrupt_ = std::make_unique<RemovedOnInterrupt>(temporaryPath_);
    if (target_.kind == OutputTarget::Kind::Replaced)
        copyPermissions(target_.path, stream_);
}

AtomicOutputFile::~AtomicOutputFile()
{
    if (stream_)
        std::fclose(stream_);
    if (!temporaryPath_.empty())
        removeFile(temporaryPath_);
}

void AtomicOutputFile::write(std::string_view bytes)
{
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size())
        throw WriteError(path_, systemErrorText(errno));
}

void AtomicOutputFile::complete()
{
    if (completed_)
        return;
    completed_ = true;
    if (target_.kind == OutputTarget::Kind::Direct)
        completeDirect();
    else
        completeReplaced();
}

void AtomicOutputFile::completeReplaced()
{
    int error = flushToDisk(stream_) ? 0 : errno;
    if (std::fclose(stream_) != 0 && error == 0)
        error = errno;
    stream_ = nullptr;
    if (error != 0) {
        removeFile(temporaryPath_);
        temporaryPath_.clear();
        throw WriteError(path_, systemErrorText(error));
    }
}

void AtomicOutputFile::completeDirect()
{
    int error = 0;
    if (writer_ == Writer::ByName) {
        // The library has closed its file; ours was never written to.
        std::fclose(stream_);
        stream_ = nullptr;
        const Stream written(openForReading(temporaryPath_), &std::fclose);
        const Stream pipe(written ? openPipeOrDevice(target_.path) : nullptr, &std::fclose);
        error = !written || !pipe ? errno : copyInto(written.get(), pipe.get());
        if (error == 0 && std::fflush(pipe.get()) != 0)
            error = errno;
        removeFile(temporaryPath_);
        temporaryPath_.clear();
    } else {
        error = std::fflush(stream_) == 0 ? 0 : errno;
        if (std::fclose(stream_) != 0 && error == 0)
            error = errno;
        stream_ = nullptr;
    }
    if (error != 0)
        throw WriteError(path_, systemErrorText(error));
}

void AtomicOutputFile::commit()
{
    complete();
    if (target_.kind == OutputTarget::Kind::Direct)
        return;
    std::error_code renamed;
    std::filesystem::rename(pathOf(temporaryPath_), pathOf(target_.path), renamed);
    if (renamed)
        removeFile(temporaryPath_);
    temporaryPath_.clear();
    removedOnInterrupt_.reset();
    if (renamed)
        throw WriteError(path_, systemErrorText(renamed));
}

void writeFileAtomically(const std::string& path, std::string_view bytes)
{
    AtomicOutputFile file(path);
    file.write(bytes);
    file.commit();
}

}  // namespace files
