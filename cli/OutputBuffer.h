#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace cli {

// Collects output text and hands it to a stream in large blocks, so that a
// long batch is written with few system calls and bounded memory. The stream
// must stay open until finish() or the destructor; after finish() the buffer
// no longer touches it, so the stream may then be closed.
class OutputBuffer {
public:
    explicit OutputBuffer(std::FILE* output) : output_(output) { text_.reserve(kBlockSize * 2); }
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;
    ~OutputBuffer()
    {
        if (output_)
            flush();
    }

    OutputBuffer& operator<<(std::string_view text)
    {
        text_ += text;
        return *this;
    }
    OutputBuffer& operator<<(char c)
    {
        text_ += c;
        return *this;
    }

    // Ends a row: flushes when a block has gathered.
    void endRow()
    {
        if (text_.size() >= kBlockSize)
            flush();
    }

    // Writes out what has gathered and lets go of the stream; false once any
    // write has failed. Text added afterwards is dropped.
    bool finish()
    {
        const bool written = flush();
        output_ = nullptr;
        return written;
    }

    // Writes out what has gathered; false once any write has failed.
    bool flush()
    {
        if (!output_) {
            text_.clear();
            return !failed_;
        }
        if (!text_.empty()) {
            if (std::fwrite(text_.data(), 1, text_.size(), output_) != text_.size())
                failed_ = true;
            text_.clear();
        }
        if (std::fflush(output_) != 0)
            failed_ = true;
        return !failed_;
    }

private:
    static constexpr size_t kBlockSize = 1 << 16;
    std::FILE* output_;
    std::string text_;
    bool failed_ = false;
};

}  // namespace cli
