#pragma once

// POSIX only: device nodes of a test's own.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef __linux__
#include <sys/sysmacros.h>
#endif

#include <filesystem>

namespace testsupport {

enum class SystemDevice { Null, Full };

// Makes at `path` a character device node of the test's own for the device
// of the system's /dev/null or /dev/full (Linux: 1,3 and 1,7), so that a
// program that wrongly replaces what it writes to, or follows a link to it,
// replaces the test's node and never the system's. Only root may make one,
// and the folder's file system must allow devices: false otherwise, and the
// test is skipped.
inline bool makeDeviceNode(const std::filesystem::path& path, SystemDevice device)
{
#ifdef __linux__
    const dev_t number = makedev(1, device == SystemDevice::Null ? 3 : 7);
    if (::mknod(path.c_str(), S_IFCHR | 0666, number) != 0)
        return false;
    const int descriptor = ::open(path.c_str(), O_WRONLY);
    if (descriptor < 0)
        return false;
    ::close(descriptor);
    return true;
#else
    (void)path;
    (void)device;
    return false;
#endif
}

}  // namespace testsupport
