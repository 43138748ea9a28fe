#include "cli/FilesChecker.h"

#include "cli/ProcessCalls.h"
#include "files/FileSystemCalls.h"
#include "files/SystemErrors.h"

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#ifndef FLOTATION_FILES_CHECKER_DIR
#define FLOTATION_FILES_CHECKER_DIR "../libexec"
#endif

namespace cli {

namespace {

#ifdef _WIN32
constexpr const char* kExecutableSuffix = ".exe";
#else
constexpr const char* kExecutableSuffix = "";
#endif

}  // namespace

std::vector<std::string> filesCheckerCandidates(const std::string& executablePath)
{
    const std::filesystem::path folder = files::pathOf(executablePath).parent_path();
    const std::string name = std::string(kFilesCheckerName) + kExecutableSuffix;
    return {files::utf8Of(folder / name),
            files::utf8Of((folder / FLOTATION_FILES_CHECKER_DIR / name).lexically_normal())};
}

int runFilesChecker(int argc, char* argv[])
{
    const std::vector<std::string> candidates =
        filesCheckerCandidates(cli::executablePath(argv[0]));
    for (const std::string& candidate : candidates) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(files::pathOf(candidate), error))
            continue;
        const int status = cli::runInPlace(candidate, argc, argv);
        if (status >= 0)
            return status;
        throw std::runtime_error("не удалось запустить «" + candidate + "»: " +
                                 files::systemErrorText(errno));
    }
    std::string tried;
    for (const std::string& candidate : candidates)
        tried += (tried.empty() ? "«" : ", «") + candidate + "»";
    throw std::runtime_error(std::string("рисунки, графики и отчеты (--schemes, --charts, "
                                         "--reports, --pdf) делает программа ") +
                             kFilesCheckerName + ", а её нет ни в одном из мест: " + tried);
}

}  // namespace cli
