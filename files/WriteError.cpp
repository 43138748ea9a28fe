#include "files/WriteError.h"

namespace files {

std::string writeFailure(const std::string& path, const std::string& reason)
{
    return "не удалось записать файл «" + path + "»: " + reason;
}

WriteError::WriteError(std::string path, std::string reason)
    : std::runtime_error(writeFailure(path, reason)), path_(std::move(path)), reason_(std::move(reason))
{
}

}  // namespace files
