#pragma once

#include <stdexcept>
#include <string>

namespace files {

// The message of a file that could not be written: "не удалось записать
// файл «path»: reason".
std::string writeFailure(const std::string& path, const std::string& reason);

// A file that could not be written: the path as the user gave it and the
// reason in Russian (SystemErrors.h), kept apart so that a window can put
// them into a sentence of its own; what() is writeFailure(path, reason).
class WriteError : public std::runtime_error {
public:
    WriteError(std::string path, std::string reason);
    const std::string& path() const { return path_; }
    const std::string& reason() const { return reason_; }

private:
    std::string path_;
    std::string reason_;
};

}  // namespace files
