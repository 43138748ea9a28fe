#include "welltable/TableCheck.h"
#include "welltable/CsvRecordReader.h"
#include "cli/ReportDocuments.h"
#include "report/rtf/RtfReader.h"
#include "files/FileSystemCalls.h"
#include "tests/support/ScratchFolder.h"

#include <QDir>
#include <QFile>
#include <QTextDocument>

#include "tests/support/MemoryFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

using namespace cli;
using namespace welltable;
namespace fs = std::filesystem;

namespace {

// The batch with RTF and PDF reports, in a working folder that holds the
// report template (the batch checker finds it there first, like the program).
class ReportDocumentsTest : public ::testing::Test {
protected:
    ReportDocumentsTest()
    {
        fs::create_directories(dir_);
        fs::copy_file(FLOTATION_REPORT_TEMPLATE, dir_ / "mettext.rtf");
        previousFolder_ = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(dir_.string()));
    }
    ~ReportDocumentsTest() override { QDir::setCurrent(previousFolder_); }

    TableSummary run(const std::string& input)
    {
        std::FILE* in = testfiles::inputFrom(input);
        OutputFolder rtfFolder((dir_ / "rtf").string());
        OutputFolder pdfFolder((dir_ / "pdf").string());
        RowReports reports;
        ReportFiles rtfFiles(rtfFolder, reports, ReportFormat::Rtf);
        ReportFiles pdfFiles(pdfFolder, reports, ReportFormat::Pdf);
        CsvRecordReader reader(in);
        const TableSummary summary = checkTable(reader, {}, {}, {&rtfFiles, &pdfFiles});
        std::fclose(in);
        return summary;
    }

    QString reportText(const std::string& file) const
    {
        QFile rtfFile(QString::fromStdString(files::utf8Of(dir_ / "rtf" / files::pathOf(file))));
        EXPECT_TRUE(rtfFile.open(QIODevice::ReadOnly)) << file;
        QTextDocument document;
        rtf::readDocument(rtfFile.readAll(), document);
        return document.toPlainText();
    }

    QByteArray fileBytes(const std::string& file) const
    {
        QFile saved(QString::fromStdString(files::utf8Of(dir_ / files::pathOf(file))));
        EXPECT_TRUE(saved.open(QIODevice::ReadOnly)) << file;
        return saved.readAll();
    }

    testsupport::ScratchFolder scratch_;
    const fs::path& dir_ = scratch_.path();
    QString previousFolder_;
};

TEST_F(ReportDocumentsTest, WritesTheReportOfEachComputedRowAsRtfAndPdf)
{
    const TableSummary summary = run(
        "name;diameter;H0;m_dop\n"
        "К-1;;1,5;\n"
        "К-2;800;0,35;50\n"
        "К-3;;2;\n");
    EXPECT_EQ(summary.errors, 1);

    const QString first = reportText("К-1.rtf");
    EXPECT_TRUE(first.startsWith("РАСЧЕТ КОЛОДЦА"));
    EXPECT_TRUE(first.contains("Тип грунта — песок."));
    EXPECT_TRUE(first.contains("С подстановкой чисел: 8,150/(1,559-0,621-0,709)=35,74"));
    EXPECT_TRUE(first.contains("Дополнительная масса (mдоп) -"));

    const QString second = reportText("К-2.rtf");
    EXPECT_TRUE(second.contains("Массово-габаритные характеристики колодца 800:"));
    EXPECT_TRUE(second.contains("В ПРЕДЕЛАХ КОНИЧЕСКОЙ ЧАСТИ"));
    EXPECT_TRUE(second.contains("Дополнительная масса (mдоп) = 50,00 (кг)"));

    EXPECT_FALSE(fs::exists(dir_ / "rtf" / files::pathOf("К-3.rtf"))) << "a refused row has no report";
    for (const char* pdf : {"К-1.pdf", "К-2.pdf"}) {
        QFile file(QString::fromStdString(files::utf8Of(dir_ / "pdf" / files::pathOf(pdf))));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << pdf;
        EXPECT_TRUE(file.read(5) == "%PDF-") << pdf;
    }
}

TEST_F(ReportDocumentsTest, ARowsReportDoesNotDependOnTheRowsBeforeIt)
{
    run("name;H0;m_dop\n"
        "К-1;1,5;\n");
    const QByteArray alone = fileBytes("rtf/К-1.rtf");
    fs::remove_all(dir_ / "rtf");
    fs::remove_all(dir_ / "pdf");

    // Rows of the other zones, the extra mass and a refused row come first.
    run("name;H0;m_dop\n"
        "К-2;0,35;50\n"
        "К-3;-1;\n"
        "К-4;0,2;\n"
        "К-1;1,5;\n");
    EXPECT_EQ(fileBytes("rtf/К-1.rtf"), alone);
}

TEST_F(ReportDocumentsTest, ATemplateBeyondItsLimitsStopsTheRunNamingTheFile)
{
    QByteArray rtf = "{\\rtf1{\\fonttbl";
    for (int i = 0; i <= 1000; ++i)
        rtf += "{\\f" + QByteArray::number(i) + " Font;}";
    rtf += "}}";
    QFile file(QString::fromStdString((dir_ / "mettext.rtf").string()));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(rtf);
    file.close();
    try {
        RowReports reports;
        FAIL() << "the template was loaded";
    } catch (const std::runtime_error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("mettext.rtf»"), std::string::npos) << message;
        EXPECT_NE(message.find("больше 1000 шрифтов"), std::string::npos) << message;
    }
}

TEST_F(ReportDocumentsTest, WithoutATemplateNothingStarts)
{
    // Neither the working folder nor the test's own folder holds a template.
    fs::remove(dir_ / "mettext.rtf");
    EXPECT_THROW(RowReports(), std::runtime_error);
}

}  // namespace
