#pragma once

#include <string>
#include <system_error>

namespace files {

// The reason the system gives for a failed file call, in Russian: "нет места
// на диске" for ENOSPC, "доступ запрещён" for EACCES and so on; a code the
// table does not know is named by its number. The one place where the
// program's messages get their system reasons, so that none reaches the user
// in the system's own language.
std::string systemErrorText(int errorNumber);

// The same for an error code of the standard library (std::filesystem):
// its errno value where it has one, else its number.
std::string systemErrorText(const std::error_code& error);

}  // namespace files
