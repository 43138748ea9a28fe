// flotation-check --line-report: one report of the whole table, RTF or PDF,
// written whole or not at all; and the options that ask for it.
#include "cli/BatchOptions.h"
#include "cli/CheckerMain.h"
#include "report/rtf/RtfReader.h"
#include "tests/support/CheckerRun.h"
#include "tests/support/ScratchFolder.h"

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <fstream>

namespace cli {
using namespace welltable;
namespace {

class LineReportCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(scratch.path());
        // The report template where the program looks first: the working folder.
        ASSERT_TRUE(QFile::copy(FLOTATION_REPORT_TEMPLATE, QString::fromStdString(path("mettext.rtf"))));
        std::ofstream(path("line.csv"), std::ios::binary) << "name;soil;diameter;H;H0;m_dop\n"
                                                             "К-1;песок;630;2;1,5;\n"
                                                             "К-2;песок;800;2;0,2;\n"
                                                             "К-3;песок;630;2;пять;\n";
    }
    std::string path(const char* name) const { return (scratch.path() / name).string(); }

    // The command run as a user runs it, in the scratch folder; its exit status.
    int check(const std::vector<std::string>& words)
    {
        return testsupport::runChecker(QStringLiteral(FLOTATION_CHECK_FILES), scratch.path(), words);
    }
    static QByteArray bytesOf(const std::string& file)
    {
        QFile input(QString::fromStdString(file));
        return input.open(QIODevice::ReadOnly) ? input.readAll() : QByteArray();
    }

    testsupport::ScratchFolder scratch;
};

TEST_F(LineReportCommand, RtfHoldsTheSummaryAndEveryWell)
{
    EXPECT_EQ(check({path("line.csv"), "--out", path("results.csv"), "--line-report",
                     path("line.rtf")}),
              kSomeRowsFailed);
    const QByteArray rtf = bytesOf(path("line.rtf"));
    EXPECT_EQ(rtf.count("\\trowd"), 5)
        << "the summary table: the header rows (the names, the units) and a row per well";
    QTextDocument document;
    rtf::readDocument(rtf, document);
    const QString text = document.toPlainText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Отчет по списку колодцев\nСписок: line.csv\n")));
    EXPECT_TRUE(text.contains(QStringLiteral("не выполняется или расчет невозможен: 2.")));
    for (const char* heading : {"Колодец «К-1»", "Колодец «К-2»", "Колодец «К-3»"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(heading))) << heading;
    // The row's message is the results' own, naming the same line.
    EXPECT_TRUE(text.contains(QStringLiteral("Расчет не выполнен: строка 4: H0: ")));
}

TEST_F(LineReportCommand, PdfHasTheSummaryPageAndAPageForEachWellAtLeast)
{
    EXPECT_EQ(check({path("line.csv"), "--out", path("results.csv"), "--line-report",
                     path("line.pdf")}),
              kSomeRowsFailed);
    const QByteArray pdf = bytesOf(path("line.pdf"));
    ASSERT_TRUE(pdf.startsWith("%PDF-"));
    const qsizetype pages =
        QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]")));
    EXPECT_GE(pages, 4);
}

// The PDF's text by pages (pdftotext).
QStringList pdfPages(const std::string& file)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                                  QString::fromStdString(file), QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(60'000)) << "pdftotext (poppler-utils) is missing";
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
}

// Without a card each page says its number of how many; with one, every
// page is a sheet of the project in its frame, the first with the number of
// sheets, and the report names the object.
TEST_F(LineReportCommand, PdfPagesAreNumberedOrStampedWithTheCard)
{
    EXPECT_EQ(check({path("line.csv"), "--out", path("results.csv"), "--line-report",
                     path("numbered.pdf")}),
              kSomeRowsFailed);
    const QStringList numbered = pdfPages(path("numbered.pdf"));
    ASSERT_GE(numbered.size(), 4);
    for (qsizetype page = 0; page < numbered.size(); ++page) {
        EXPECT_TRUE(numbered[page].contains(
            QStringLiteral("Стр. %1 из %2").arg(page + 1).arg(numbered.size())))
            << numbered[page].toStdString();
    }

    std::ofstream(path("card.ini"), std::ios::binary) << "object = Канализация\ncode = 2024-05-НК.РР\n";
    EXPECT_EQ(check({path("line.csv"), "--out", path("results.csv"), "--line-report",
                     path("stamped.pdf"), "--stamp", path("card.ini")}),
              kSomeRowsFailed);
    const QStringList stamped = pdfPages(path("stamped.pdf"));
    ASSERT_EQ(stamped.size(), numbered.size());
    EXPECT_TRUE(stamped[0].contains(QStringLiteral("Листов"))) << stamped[0].toStdString();
    EXPECT_TRUE(stamped[0].contains(QString::number(stamped.size())));
    EXPECT_TRUE(stamped[0].contains(QStringLiteral("Объект: Канализация")));
    for (const QString& page : stamped) {
        EXPECT_TRUE(page.contains(QStringLiteral("2024-05-НК.РР"))) << page.toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("Стр. "))) << page.toStdString();
    }
    EXPECT_TRUE(stamped.join(u' ').contains(QStringLiteral("Колодец: К-2")));
}

TEST_F(LineReportCommand, AReportThatCannotBeWrittenLeavesTheOldFileWhole)
{
    std::ofstream(path("line.rtf"), std::ios::binary) << "old";
    // A damaged template in the working folder, where it is looked for first.
    QFile::remove(QString::fromStdString(path("mettext.rtf")));
    std::ofstream(path("mettext.rtf"), std::ios::binary) << "не RTF";
    EXPECT_EQ(check({path("line.csv"), "--out", path("results.csv"), "--line-report",
                     path("line.rtf")}),
              kUsageOrFileError);
    EXPECT_EQ(bytesOf(path("line.rtf")), QByteArray("old"));
}

TEST(LineReportOptions, AFileOfRtfOrPdfAndATableGivenAsAFile)
{
    const struct {
        std::vector<std::string> words;
        bool accepted;
    } cases[] = {
        {{"line.csv", "--line-report", "line.rtf"}, true},
        {{"line.xlsx", "--line-report", "LINE.PDF"}, true},
        {{"line.csv", "--line-report", "line.docx"}, false},
        {{"--line-report", "line.pdf"}, false},
        {{"-", "--line-report", "line.pdf"}, false},
        {{"/dev/stdin", "--line-report", "line.pdf"}, false},
        {{"/dev/fd/0", "--line-report", "line.rtf"}, false},
        {{"line.csv", "--line-report"}, false},
    };
    for (auto c : cases) {
        c.words.insert(c.words.begin(), "flotation-check");
        std::vector<char*> argv;
        for (std::string& word : c.words)
            argv.push_back(word.data());
        const int argc = static_cast<int>(argv.size());
        if (c.accepted)
            EXPECT_EQ(parseBatchOptions(argc, argv.data()).lineReportPath, c.words.back());
        else
            EXPECT_THROW(parseBatchOptions(argc, argv.data()), UsageError) << c.words.back();
    }
}

}  // namespace
}  // namespace cli
