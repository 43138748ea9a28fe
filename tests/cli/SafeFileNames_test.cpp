#include "cli/SafeFileNames.h"
#include "files/FileSystemCalls.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#ifndef _WIN32
#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#endif

using namespace cli;
namespace fs = std::filesystem;

namespace {

struct StemCase {
    const char* name;
    const char* stem;
};

class SafeFileStem : public ::testing::TestWithParam<StemCase> {};

TEST_P(SafeFileStem, CannotLeaveTheFolderOrHideTheFile)
{
    EXPECT_EQ(safeFileStem(GetParam().name, 12), GetParam().stem) << "name «" << GetParam().name << "»";
}

INSTANTIATE_TEST_SUITE_P(
    Names, SafeFileStem,
    ::testing::Values(StemCase{"К-1", "К-1"},
                      StemCase{"  Колодец 7, ул. Садовая ", "Колодец 7, ул. Садовая"},
                      StemCase{"", "12"},
                      StemCase{" \t ", "12"},
                      StemCase{"a/b\\c", "a_b_c"},
                      StemCase{"../../etc/passwd", "______etc_passwd"},
                      StemCase{"..", "__"},
                      StemCase{".hidden", "_hidden"},
                      StemCase{"end.", "end_"},
                      StemCase{"a..b.c", "a__b.c"},
                      StemCase{"tab\there\nline\x7f", "tab_here_line_"},
                      StemCase{"c1\xC2\x85x", "c1_x"},
                      StemCase{"K1\u202Egpj.exe", "K1_gpj.exe"},
                      StemCase{"\u200E\u200Fa\u202A\u202D\u2066\u2069\u061Cb", "__a_____b"},
                      StemCase{"\u2065\u206A\u202F\u200D", "\u2065\u206A\u202F\u200D"},
                      StemCase{"bad\xFF\xC3utf8", "bad__utf8"}));

TEST(SafeFileStem, CutsLongNamesAtACharacterBoundary)
{
    std::string name;
    for (int i = 0; i < 150; ++i)
        name += "Ж";  // two bytes each
    const std::string stem = safeFileStem(name, 1);
    EXPECT_EQ(stem.size(), 200u);
    EXPECT_EQ(stem, name.substr(0, 200));
}

class OutputFolderTest : public ::testing::Test {
protected:
    static std::string read(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    testsupport::ScratchFolder scratch_;
    const fs::path& root_ = scratch_.path();
};

TEST_F(OutputFolderTest, CreatesTheFolderAndNeverReplacesAFile)
{
    const fs::path dir = root_ / "a" / "b";
    {
        std::error_code ignored;
        fs::create_directories(dir, ignored);
        std::ofstream(dir / files::pathOf("К-1.png")) << "from before";
    }
    OutputFolder folder(dir.string());
    EXPECT_EQ(folder.writeNewFile("К-1", "png", "one"), files::utf8Of(dir / files::pathOf("К-1 (2).png")));
    EXPECT_EQ(folder.writeNewFile("К-1", "png", "two"), files::utf8Of(dir / files::pathOf("К-1 (3).png")));
    EXPECT_EQ(folder.writeNewFile("К-2", "png", "three"), files::utf8Of(dir / files::pathOf("К-2.png")));
    EXPECT_EQ(folder.writeNewFile("К-1", "rtf", "four"), files::utf8Of(dir / files::pathOf("К-1.rtf")));
    EXPECT_EQ(read(dir / files::pathOf("К-1.png")), "from before");
    EXPECT_EQ(read(dir / files::pathOf("К-1 (2).png")), "one");
    EXPECT_EQ(read(dir / files::pathOf("К-1 (3).png")), "two");

    OutputFolder newRun(dir.string());
    EXPECT_EQ(newRun.writeNewFile("К-1", "png", "five"), files::utf8Of(dir / files::pathOf("К-1 (4).png")))
        << "a later run keeps the earlier files too";
}

#ifndef _WIN32
// A run killed while it writes a file leaves no cut-off file under a result's
// name, and what it leaves does not push the next run's file to "W1 (2)".
// The kill is the one a write past the file size limit brings (SIGXFSZ), a
// POSIX signal.
TEST_F(OutputFolderTest, AKilledRunLeavesNoCutOffResult)
{
    const fs::path dir = root_ / "reports";
    const std::string report(100, 'x');
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit limit{10, 10};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        ::signal(SIGXFSZ, SIG_DFL);
        OutputFolder(dir.string()).writeNewFile("W1", "rtf", report);
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the write was not cut off";

    for (const auto& entry : fs::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name.front() == '.' && name.ends_with(".tmp")) << "left behind: " << name;
    }
    EXPECT_EQ(OutputFolder(dir.string()).writeNewFile("W1", "rtf", report),
              files::utf8Of(dir / "W1.rtf"));
    EXPECT_EQ(read(dir / "W1.rtf"), report);
}
#endif

TEST_F(OutputFolderTest, RefusesAFileAsTheFolder)
{
    fs::create_directories(root_);
    std::ofstream(root_ / "plain") << "x";
    EXPECT_THROW(OutputFolder((root_ / "plain").string()), FileWriteError);
    EXPECT_THROW(OutputFolder((root_ / "plain" / "below").string()), FileWriteError);
}

}  // namespace
