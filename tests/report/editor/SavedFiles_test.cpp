// The report window's files go where every output of the program goes: a
// report or a card saved under a symbolic link replaces the file the link
// leads to, one saved into a pipe or a device is written straight into it,
// and a device that takes nothing is said in Russian. (A QSaveFile would
// have put a regular file in place of the pipe or the device.) The device is
// a node of the test's own (DeviceNodes.h), never the system's.
#include "report/editor/CardFiles.h"
#include "report/editor/ReportFiles.h"
#include "tests/support/ScratchFolder.h"

#include <QTextDocument>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#ifndef _WIN32
#include "tests/support/DeviceNodes.h"
#include "tests/support/PipeReader.h"

#include <sys/stat.h>
#endif

namespace {

namespace fs = std::filesystem;

#ifndef _WIN32

std::string readText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

QString qPath(const fs::path& path) { return QString::fromStdString(path.string()); }

class SavedFiles : public ::testing::Test {
protected:
    SavedFiles() { fs::create_directories(scratch.path() / "folder"); }
    fs::path path(const std::string& name) const { return scratch.path() / name; }
    testsupport::ScratchFolder scratch;
};

TEST_F(SavedFiles, GoThroughALinkToItsTarget)
{
    std::ofstream(path("folder/report.rtf")) << "old";
    fs::create_symlink("folder/report.rtf", path("report.rtf"));
    fs::create_symlink("folder/card.ini", path("card.ini"));
    QTextDocument document(QStringLiteral("Отчет"));
    reporteditor::saveReportFile(document, qPath(path("report.rtf")));
    reportcard::ProjectCard card;
    card.code = "2024-05";
    reporteditor::writeCardFile(card, qPath(path("card.ini")));

    EXPECT_TRUE(fs::is_symlink(path("report.rtf")));
    EXPECT_TRUE(fs::is_symlink(path("card.ini")));
    EXPECT_EQ(readText(path("folder/report.rtf")).rfind("{\\rtf1", 0), 0u);
    EXPECT_EQ(reporteditor::readCardFile(qPath(path("folder/card.ini"))).code, "2024-05");
}

TEST_F(SavedFiles, GoStraightIntoAPipe)
{
    ASSERT_EQ(::mkfifo(path("pipe").c_str(), 0600), 0);
    testsupport::PipeReader reader(path("pipe"));
    reporteditor::saveReportFile(QTextDocument(QStringLiteral("Отчет")), qPath(path("pipe")));
    EXPECT_EQ(reader.received().rfind("{\\rtf1", 0), 0u);
    EXPECT_TRUE(fs::is_fifo(path("pipe")));
}

TEST_F(SavedFiles, AFullDeviceIsSaidInRussian)
{
    if (!testsupport::makeDeviceNode(path("full"), testsupport::SystemDevice::Full))
        GTEST_SKIP() << "a device node of our own needs root and a file system that allows it";
    fs::create_symlink("full", path("full.rtf"));
    try {
        reporteditor::saveReportFile(QTextDocument(QStringLiteral("Отчет")), qPath(path("full.rtf")));
        FAIL() << "no error";
    } catch (const reporteditor::FileError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Не удалось сохранить файл «" + path("full.rtf").string() + "»: нет места на диске");
    }
    EXPECT_TRUE(fs::is_symlink(path("full.rtf")));
    EXPECT_TRUE(fs::is_character_file(path("full")));
}

#endif  // _WIN32

}  // namespace
