/*
 * Checks where a data file is looked for: first the order of the candidate paths, using made-up
 * folders, then a real lookup in a temporary working folder.
 */
#include "platform/DataFiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(DataFiles, SearchesWorkingFolderThenExecutableFolderThenSharedData)
{
    EXPECT_EQ(datafiles::candidates("mettext.rtf", "/home/u/docs", "/opt/x/bin"),
              (QStringList{"/home/u/docs/mettext.rtf", "/opt/x/bin/mettext.rtf",
                           "/opt/x/share/flotation/mettext.rtf"}));
}

TEST(DataFiles, FindsTheFileInTheWorkingFolderFirst)
{
    // QCoreApplication keeps references to argc and argv, so they must outlive it.
    int argc = 1;
    char name[] = "DataFiles_test";
    char* argv[] = {name};
    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    EXPECT_EQ(datafiles::find("no-such-file.rtf"), QString());
    QFile file(folder.filePath("here.rtf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(datafiles::find("here.rtf"), QDir(folder.path()).absoluteFilePath("here.rtf"));
    // The working folder belongs to the whole process; later tests expect the old one.
    QDir::setCurrent(previous);
}

}  // namespace
