#pragma once

#include <string>

namespace files {

// Where an output named by a path goes, decided before anything is written.
//  - A regular file, or no file yet, is replaced whole (AtomicOutputFile.h):
//    through a symbolic link (a chain of them, a dangling one too) the file
//    it leads to is replaced in its own folder, and the link stays.
//  - A pipe (FIFO) or a character device (a terminal, /dev/null) is written
//    straight into: such a file cannot be replaced, only written to.
//  - Anything else is refused: a folder, a socket, a block device.
struct OutputTarget {
    enum class Kind { Replaced, Direct };
    Kind kind = Kind::Replaced;
    // Replaced: the file to replace, the links leading to it followed.
    // Direct: the path as given, which the system follows when it opens it
    // (the links of /proc too).
    std::string path;
};

// Throws WriteError naming `path` and, in Russian, why nothing can be
// written there: a folder (a path ending in a separator names one too), a
// special file, a part of the path that cannot be looked at, a loop of links.
OutputTarget outputTargetOf(const std::string& path);

}  // namespace files
