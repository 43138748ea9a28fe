#pragma once

// POSIX only: a named pipe (FIFO) read on a thread of its own.

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

namespace testsupport {

// Reads whatever is written into the pipe at `path` until its writers are
// done. Both ends are opened at once, before the test writes: the reader's,
// and one for writing that the reader holds, so that a test of a program
// that wrongly replaces the pipe with a file fails rather than hangs, as
// neither side then waits for the other. received() lets go of the held end
// and waits for the text.
class PipeReader {
public:
    explicit PipeReader(const std::filesystem::path& path)
        : input_(::open(path.c_str(), O_RDONLY | O_NONBLOCK)),
          holder_(::open(path.c_str(), O_WRONLY | O_NONBLOCK))
    {
        ::fcntl(input_, F_SETFL, ::fcntl(input_, F_GETFL) & ~O_NONBLOCK);
        thread_ = std::thread([this] {
            char block[4096];
            for (ssize_t count; (count = ::read(input_, block, sizeof block)) > 0;)
                text_.append(block, static_cast<size_t>(count));
        });
    }
    PipeReader(const PipeReader&) = delete;
    PipeReader& operator=(const PipeReader&) = delete;
    ~PipeReader()
    {
        if (thread_.joinable())
            received();
    }

    // What came through the pipe; call once its writer is done.
    std::string received()
    {
        ::close(holder_);
        thread_.join();
        ::close(input_);
        return text_;
    }

private:
    int input_;
    int holder_;
    std::string text_;
    std::thread thread_;
};

}  // namespace testsupport
