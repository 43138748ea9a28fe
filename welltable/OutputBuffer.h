#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

namespace welltable {

// Collects output text and hands it to a stream in large blocks, so that a
// long batch is written with few system calls and bounded memory. The stream
// must stay open until finish() or the destructor; after finish() the buffer
// no longer touches it, so the stream may then be closed.
class OutputBuffer {
public:
    explicit OutputBuffer(std::FILE* output)
        : output_(output), text_(new char[kBlockSize * 2]), capacity_(kBlockSize * 2)
    {
    }
    OutputBuffer(const OutputBuffer&) = delete;
    OutputBuffer& operator=(const OutputBuffer&) = delete;
    ~OutputBuffer()
    {
        if (output_)
            flush();
    }

    OutputBuffer& operator<<(std::string_view text)
    {
        char* end = room(text.size());
        std::memcpy(end, text.data(), text.size());
        size_ += text.size();
        return *this;
    }
    OutputBuffer& operator<<(char c)
    {
        *room(1) = c;
        ++size_;
        return *this;
    }
    // The same, as a std::string spells it, for code that writes to either.
    void append(std::string_view text) { *this << text; }
    void push_back(char c) { *this << c; }

    // Room for `length` more characters at the end of the text: write them
    // there, then hand the end of what was written to advance().
    char* room(size_t length)
    {
        if (capacity_ - size_ < length)
            grow(length);
        return text_.get() + size_;
    }
    void advance(const char* end) { size_ = static_cast<size_t>(end - text_.get()); }

    // Ends a row: flushes when a block has gathered.
    void endRow()
    {
        if (size_ >= kBlockSize)
            flush();
    }

    // Writes out what has gathered and lets go of the stream; false once any
    // write has failed (error() tells why). Text added afterwards is dropped.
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
            size_ = 0;
            return !failed_;
        }
        if (size_ > 0) {
            if (std::fwrite(text_.get(), 1, size_, output_) != size_)
                fail();
            size_ = 0;
        }
        if (std::fflush(output_) != 0)
            fail();
        return !failed_;
    }

    // The errno value of the first write that failed; 0 while none has.
    int error() const { return error_; }

private:
    static constexpr size_t kBlockSize = 1 << 16;

    void fail()
    {
        if (!failed_)
            error_ = errno;
        failed_ = true;
    }

    // A row longer than the buffer (a very long name) makes it larger.
    void grow(size_t length)
    {
        size_t capacity = capacity_ * 2;
        while (capacity - size_ < length)
            capacity *= 2;
        std::unique_ptr<char[]> text(new char[capacity]);
        std::memcpy(text.get(), text_.get(), size_);
        text_ = std::move(text);
        capacity_ = capacity;
    }

    std::FILE* output_;
    std::unique_ptr<char[]> text_;  // not zeroed: untouched pages take no memory
    size_t size_ = 0;
    size_t capacity_;
    bool failed_ = false;
    int error_ = 0;
};

}  // namespace welltable
