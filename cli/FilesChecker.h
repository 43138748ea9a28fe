#pragma once

#include <string>
#include <vector>

// Pictures and reports need Qt (fonts, images, PDF), and loading Qt takes
// longer and more memory than a plain check of a whole table. So the batch
// checker is two programs: flotation-check links no Qt at all, and hands a
// command that asks for files (--schemes, --charts, --reports, --pdf)
// unchanged to flotation-check-files, the same checker with the pictures and
// reports, installed beside it (libexec/ in an installation, the same folder
// in the build tree). The user knows one command either way.
namespace cli {

inline constexpr const char* kFilesCheckerName = "flotation-check-files";

// Where the files checker is looked for, in order, for the checker at
// `executablePath`: its own folder, then the installed program folder
// relative to it.
std::vector<std::string> filesCheckerCandidates(const std::string& executablePath);

// Runs the files checker with the checker's own arguments in place of this
// process: on POSIX systems it replaces the process, on Windows this process
// waits for it and returns its exit status. Throws std::runtime_error when it
// cannot be found or started.
int runFilesChecker(int argc, char* argv[]);

}  // namespace cli
