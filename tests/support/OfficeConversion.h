#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

namespace testing_support {

// LibreOffice's converter run headless, for tests without Qt: whether it is
// installed, and one file converted with a profile of its own (so that no
// running office takes the job over).
inline bool officeInstalled() { return std::system("command -v soffice >/dev/null 2>&1") == 0; }

// Converts `input` into `outDir` with LibreOffice's `target` ("xlsx",
// "csv:Text - txt - csv (StarCalc):59,34,76,1,,1049"); `inFilter`, when
// given, reads the input with those options. Returns the converted file,
// named as the input with `extension`.
inline std::filesystem::path convertWithOffice(const std::filesystem::path& input,
                                               const std::string& target,
                                               const std::string& extension,
                                               const std::filesystem::path& outDir,
                                               const std::string& inFilter = {})
{
    const std::filesystem::path profile = outDir / "office-profile";
    std::string command = "soffice -env:UserInstallation=file://" + profile.string() +
                          " --headless --norestore";
    if (!inFilter.empty())
        command += " '--infilter=" + inFilter + "'";
    command += " --convert-to '" + target + "' --outdir '" + outDir.string() + "' '" +
               input.string() + "' >/dev/null 2>&1";
    std::system(command.c_str());
    return outDir / (input.stem().string() + "." + extension);
}

// A CSV file read by LibreOffice as `;`-separated UTF-8 with Russian number
// notation (decimal comma): the import options of its CSV filter.
inline constexpr const char* kRussianCsvImport = "CSV:59,34,76,1,,1049";
// Written back as `;`-separated UTF-8, every text cell quoted (so a number
// cell is told by its missing quotes), cells as shown (in their format).
inline constexpr const char* kShownCsvExport = "csv:Text - txt - csv (StarCalc):59,34,76,1,,1049,true,true,true";

}  // namespace testing_support
