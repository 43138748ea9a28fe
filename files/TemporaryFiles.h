#pragma once

#include <cstdio>
#include <string>

namespace files {

// A new file beside `target` under a name that no result can have: a leading
// dot and a ".tmp" ending, as in ".W1.rtf.3f9a0c12.tmp". A run that is killed
// may leave one behind; it is never taken for a result and never replaced by
// one. The target's name is shortened in it (at a character's boundary) so
// that the temporary name stays within the 255 bytes a file system allows,
// whatever the length of the target's name. The caller closes the stream.
struct TemporaryFile {
    std::string path;
    std::FILE* stream = nullptr;
};

// Throws WriteError naming `target` when no such file can be created.
TemporaryFile createTemporaryBeside(const std::string& target);

}  // namespace files
