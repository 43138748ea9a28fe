// Every output of the program is written by AtomicOutputFile: a regular file
// is replaced whole and only when complete, a symbolic link is written
// through to the file it leads to, a pipe or a device is written straight
// into, and what cannot take a result is refused before anything is written.
// The special files here are made in the test's own folder, the devices too
// (DeviceNodes.h), so that a fault replaces one of ours, never the system's.
#include "files/AtomicOutputFile.h"
#include "files/FileSystemCalls.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#ifndef _WIN32
#include "tests/support/DeviceNodes.h"
#include "tests/support/PipeReader.h"

#include <csignal>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;
using files::AtomicOutputFile;
using files::WriteError;

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeText(const fs::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

class OutputFiles : public ::testing::Test {
protected:
    OutputFiles() { fs::create_directories(scratch.path()); }

    fs::path path(const std::string& name) const { return scratch.path() / name; }

    // The names in the folder, sorted: a temporary file left behind shows.
    std::vector<std::string> namesIn(const fs::path& folder) const
    {
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    // The message of the WriteError that writing `text` to `target` throws.
    static std::string refusal(const fs::path& target, const std::string& text = "x")
    {
        try {
            files::writeFileAtomically(target.string(), text);
        } catch (const WriteError& e) {
            return e.what();
        }
        return "written";
    }

    testsupport::ScratchFolder scratch;
};

TEST_F(OutputFiles, ReplaceARegularFileOnlyOnCommit)
{
    writeText(path("r.csv"), "old");
    {
        AtomicOutputFile file(path("r.csv").string());
        file.write("new");
        file.complete();
        EXPECT_EQ(readText(path("r.csv")), "old") << "put in place before commit";
    }
    EXPECT_EQ(readText(path("r.csv")), "old");
    EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{"r.csv"});
    AtomicOutputFile file(path("r.csv").string());
    file.write("new");
    file.commit();
    EXPECT_EQ(readText(path("r.csv")), "new");
    EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{"r.csv"});
}

#ifndef _WIN32
// A name as long as a file system allows: the temporary name beside it must
// not be longer. (Windows limits the whole path as well.)
TEST_F(OutputFiles, WriteAFileWhoseNameIsAsLongAsAllowed)
{
    for (const std::string& name : {std::string(251, 'a') + ".csv",
                                    std::string(125, 'x') + std::string(63, 'a') + "ж" + "я.csv",
                                    "к" + std::string(248, 'b') + ".csv"}) {
        ASSERT_LE(name.size(), 255u);
        EXPECT_EQ(refusal(path(name), "текст"), "written") << name.size();
        EXPECT_EQ(readText(path(name)), "текст");
        fs::remove(path(name));
    }
    EXPECT_TRUE(namesIn(scratch.path()).empty());
}
#endif

TEST_F(OutputFiles, RefuseAFolderInRussianNamingThePath)
{
    fs::create_directories(path("папка"));
    for (const fs::path& folder : {path("папка"), fs::path(path("папка").string() + "/"),
                                   fs::path(path("нет").string() + "/")})
        EXPECT_EQ(refusal(folder), "не удалось записать файл «" + folder.string() +
                                       "»: это папка, а нужно имя файла");
    EXPECT_EQ(refusal(path("нет") / "r.csv"),
              "не удалось записать файл «" + (path("нет") / "r.csv").string() +
                  "»: нет такого файла или папки");
    EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{"папка"});
    EXPECT_TRUE(namesIn(path("папка")).empty());
}

#ifndef _WIN32

TEST_F(OutputFiles, WriteThroughASymbolicLinkToTheFileItLeadsTo)
{
    fs::create_directories(path("a"));
    fs::create_directories(path("b"));
    writeText(path("b") / "target.csv", "old");
    ::chmod((path("b") / "target.csv").c_str(), 0640);
    fs::create_symlink("../b/target.csv", path("a") / "link.csv");
    fs::create_symlink("a/link.csv", path("chain.csv"));
    fs::create_symlink("missing.csv", path("b") / "dangling.csv");

    for (const fs::path& link : {path("a") / "link.csv", path("chain.csv")}) {
        const std::string text = "через " + link.filename().string();
        EXPECT_EQ(refusal(link, text), "written");
        EXPECT_TRUE(fs::is_symlink(link)) << link;
        EXPECT_EQ(readText(path("b") / "target.csv"), text);
    }
    EXPECT_EQ(fs::status(path("b") / "target.csv").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A dangling link gets the file it names.
    EXPECT_EQ(refusal(path("b") / "dangling.csv", "новый"), "written");
    EXPECT_TRUE(fs::is_symlink(path("b") / "dangling.csv"));
    EXPECT_EQ(readText(path("b") / "missing.csv"), "новый");
    // The temporary files went to the target's folder and are gone.
    EXPECT_EQ(namesIn(path("a")), std::vector<std::string>{"link.csv"});
    EXPECT_EQ(namesIn(path("b")),
              (std::vector<std::string>{"dangling.csv", "missing.csv", "target.csv"}));
}

TEST_F(OutputFiles, RefuseALoopOfLinks)
{
    fs::create_symlink("two.csv", path("one.csv"));
    fs::create_symlink("one.csv", path("two.csv"));
    EXPECT_EQ(refusal(path("one.csv")), "не удалось записать файл «" + path("one.csv").string() +
                                            "»: слишком много символических ссылок");
    EXPECT_TRUE(fs::is_symlink(path("one.csv")));
}

TEST_F(OutputFiles, WriteStraightIntoAPipe)
{
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    for (const auto writer : {AtomicOutputFile::Writer::Stream, AtomicOutputFile::Writer::ByName}) {
        testsupport::PipeReader reader(path("pipe"));
        {
            AtomicOutputFile file(path("pipe").string(), writer);
            if (writer == AtomicOutputFile::Writer::Stream) {
                file.write("в канал");
            } else {
                // A library writing its file by name, as the workbook writer does.
                writeText(file.temporaryPath(), "в канал по имени");
            }
            file.commit();
        }
        EXPECT_EQ(reader.received(),
                  writer == AtomicOutputFile::Writer::Stream ? "в канал" : "в канал по имени");
        EXPECT_TRUE(fs::is_fifo(path("pipe")));
    }
    EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{"pipe"});
}

TEST_F(OutputFiles, WriteStraightIntoADeviceAndSayItsErrors)
{
    if (!testsupport::makeDeviceNode(path("null"), testsupport::SystemDevice::Null) ||
        !testsupport::makeDeviceNode(path("full"), testsupport::SystemDevice::Full))
        GTEST_SKIP() << "device nodes of our own need root and a file system that allows them";
    fs::create_symlink("null", path("link"));
    for (const char* name : {"null", "link"}) {
        EXPECT_EQ(refusal(path(name), "ничего"), "written");
        EXPECT_TRUE(fs::is_character_file(path("null"))) << name;
    }
    EXPECT_TRUE(fs::is_symlink(path("link")));

    AtomicOutputFile file(path("full").string());
    file.write("на полный диск");
    try {
        file.commit();
        FAIL() << "no error";
    } catch (const WriteError& e) {
        EXPECT_EQ(e.path(), path("full").string());
        EXPECT_EQ(e.reason(), "нет места на диске");
    }
    EXPECT_TRUE(fs::is_character_file(path("full")));
    EXPECT_EQ(namesIn(scratch.path()), (std::vector<std::string>{"full", "link", "null"}));
}

TEST_F(OutputFiles, RefuseASocket)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = path("socket").string();
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    socketPath.copy(address.sun_path, socketPath.size());
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    EXPECT_EQ(refusal(path("socket")), "не удалось записать файл «" + socketPath +
                                           "»: это особый файл (сокет или блочное устройство): в "
                                           "него нельзя записать результат");
    ::close(socket);
    EXPECT_TRUE(fs::is_socket(path("socket")));
}

// A disk that fills up while the file is written: the process may write no
// more than a few bytes into any file (the system says EFBIG, as it says
// ENOSPC on a full disk); the old file stays and no temporary one is left.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
};

TEST_F(OutputFiles, AFullDiskLeavesTheOldFileAndSaysWhy)
{
    writeText(path("r.csv"), "old");
    std::string message;
    {
        const FileSizeLimit limit(16);
        message = refusal(path("r.csv"), std::string(100'000, 'x'));
    }
    EXPECT_EQ(message, "не удалось записать файл «" + path("r.csv").string() +
                           "»: файл слишком большой");
    EXPECT_EQ(readText(path("r.csv")), "old");
    EXPECT_EQ(namesIn(scratch.path()), std::vector<std::string>{"r.csv"});
}

#endif  // _WIN32

}  // namespace
