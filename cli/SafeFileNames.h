#pragma once

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>

namespace cli {

// The stem of a file made for one row of the table, from the row's name, or
// its line number when the name is empty or blank. The stem is safe to put
// into a folder: folder separators ('/', '\') and control characters become
// '_', and so do the bidirectional controls that would make the name read
// differently from what it is, and every byte that is not UTF-8; so does a dot at the start
// or the end or next to another dot, so that neither a hidden file nor ".."
// can result. Blanks around the name are dropped, and a very long name is cut
// (at a character boundary) so that the file name stays within the file
// system's limit.
std::string safeFileStem(std::string_view rowName, long line);

// A file that could not be written; the message names it and the reason.
class FileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A folder that receives one new file per row. A file there is never
// replaced: when "stem.ext" exists (from this run or any other), the file is
// named "stem (2).ext", "stem (3).ext" and so on.
class OutputFolder {
public:
    // Creates nothing yet. Throws FileWriteError when the path, or the
    // nearest part of it that exists, is not a folder.
    explicit OutputFolder(std::string path);

    const std::string& path() const { return path_; }

    // Creates the folder (and its parents) when it does not exist; the first
    // file written creates it too. Throws FileWriteError.
    void create();

    // Writes `contents` to a new file named after `stem` with the given
    // extension (without the dot) and returns its path. A stem should come
    // from safeFileStem. The contents go to a temporary file first (see
    // TemporaryFiles.h), which takes the free name only when complete, so a
    // killed run leaves no cut-off file under a result's name. Throws
    // FileWriteError; nothing is left behind then.
    std::string writeNewFile(const std::string& stem, std::string_view extension,
                             std::string_view contents);

private:
    std::string path_;
    bool created_ = false;
    std::map<std::string, int> nextSuffix_;  // per file name: the first suffix not yet tried
};

}  // namespace cli
