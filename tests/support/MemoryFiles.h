#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

// C streams for the tests of code that reads and writes std::FILE: a stream
// that reads a given text, and one whose bytes are taken back afterwards.
// Both are anonymous temporary files, which every C library has.
namespace testfiles {

// A stream positioned at the start of `text`; the caller closes it.
inline std::FILE* inputFrom(const std::string& text)
{
    std::FILE* stream = std::tmpfile();
    if (!stream || std::fwrite(text.data(), 1, text.size(), stream) != text.size())
        throw std::runtime_error("no temporary file for the test input");
    std::rewind(stream);
    return stream;
}

// An output stream for the code under test, and everything written to it.
class CapturedOutput {
public:
    CapturedOutput() : stream_(std::tmpfile())
    {
        if (!stream_)
            throw std::runtime_error("no temporary file for the test output");
    }
    ~CapturedOutput() { std::fclose(stream_); }
    CapturedOutput(const CapturedOutput&) = delete;
    CapturedOutput& operator=(const CapturedOutput&) = delete;

    std::FILE* stream() const { return stream_; }

    std::string text() const
    {
        std::fflush(stream_);
        std::string bytes;
        std::rewind(stream_);
        char chunk[4096];
        for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, stream_)) > 0;)
            bytes.append(chunk, n);
        return bytes;
    }

private:
    std::FILE* stream_;
};

}  // namespace testfiles
