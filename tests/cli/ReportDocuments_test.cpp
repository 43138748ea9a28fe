#include "welltable/TableCheck.h"
#include "welltable/CsvRecordReader.h"
#include "cli/ReportDocuments.h"
#include "report/rtf/DocumentInfo.h"
#include "report/rtf/RtfReader.h"
#include "files/FileSystemCalls.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/SampleCard.h"
#include "tests/support/print/PdfFile.h"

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

    TableSummary run(const std::string& input, ReportExtras extras = {})
    {
        std::FILE* in = testfiles::inputFrom(input);
        OutputFolder rtfFolder((dir_ / "rtf").string());
        OutputFolder pdfFolder((dir_ / "pdf").string());
        RowReports reports(std::move(extras));
        ReportFiles rtfFiles(rtfFolder, reports, ReportFormat::Rtf);
        ReportFiles pdfFiles(pdfFolder, reports, ReportFormat::Pdf);
        CsvRecordReader reader(in);
        const TableSummary summary = checkTable(reader, {}, {}, {&rtfFiles, &pdfFiles});
        std::fclose(in);
        return summary;
    }

    QString reportText(const std::string& file) const
    {
        QTextDocument document;
        rtf::readDocument(fileBytes("rtf/" + file), document);
        return document.toPlainText();
    }

    QString path(const std::string& file) const
    {
        return QString::fromStdString(files::utf8Of(dir_ / files::pathOf(file)));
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
    EXPECT_EQ(summary.errors, 0) << "К-3 is dry: not computed, yet no error";

    const QString first = reportText("К-1.rtf");
    EXPECT_TRUE(first.startsWith("РАСЧЕТ КОЛОДЦА"));
    EXPECT_EQ(first.section(u'\n', 1, 1), QStringLiteral("Колодец: К-1"));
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

// With a project card: every report names the object under its title and
// the card's texts among its file's properties; the PDF is stamped PDF/A.
TEST_F(ReportDocumentsTest, ACardNamesTheObjectAndStampsThePdf)
{
    run("name;H0\nК-1;1,5\n", {cardtest::sampleCard(), false});

    const QString text = reportText("К-1.rtf");
    EXPECT_EQ(text.section(u'\n', 1, 2), QStringLiteral("Объект: Канализация\nКолодец: К-1"));
    QTextDocument document;
    rtf::readDocument(fileBytes("rtf/К-1.rtf"), document);
    EXPECT_EQ(rtf::documentInfo(document),
              (rtf::DocumentInfo{QStringLiteral("Расчет колодцев"),
                                 QStringLiteral("Канализация, колодец «К-1»"),
                                 QStringLiteral("Иванов"), QStringLiteral("ООО «Водоканалпроект»")}));

    const QString pdf = path("pdf/К-1.pdf");
    const QString xmp = pdffile::xmpPacket(pdffile::read(pdf));
    EXPECT_TRUE(xmp.contains(QStringLiteral("<pdfaid:part>1</pdfaid:part>")));
    EXPECT_TRUE(xmp.contains(QStringLiteral(">Расчет колодцев</rdf:li>")));
    const int pages = pdffile::pageCount(pdffile::read(pdf));
    const std::vector<pdffile::PdfWord> words = pdffile::words(pdf);
    // The code across the first sheet's block, the number of sheets in
    // «Листов» (millimetres from the page's corner).
    EXPECT_EQ(pdffile::textIn(words, 1, QRectF(QPointF(85, 252), QPointF(205, 267))),
              QStringLiteral("2024-05-НК.РР"));
    EXPECT_EQ(pdffile::textIn(words, 1, QRectF(QPointF(185, 272), QPointF(205, 277))),
              QString::number(pages));
}

// --with-scheme: every report ends with its own well's drawing on a page of
// its own, the drawing of no row before it.
TEST_F(ReportDocumentsTest, EveryReportEndsWithItsWellsDrawing)
{
    run("name;H;H0\nК-1;2;1,5\nК-2;9;3\n", {std::nullopt, true});

    for (const auto& [name, height] : {std::pair{"К-1", "H = 2 м"}, std::pair{"К-2", "H = 9 м"}}) {
        SCOPED_TRACE(name);
        const QString text = reportText(std::string(name) + ".rtf");
        EXPECT_TRUE(text.contains(QStringLiteral("\nПриложение. Рисунок колодца\n\uFFFC\n"
                                                 "Колодец высотой ") +
                                  QString::fromUtf8(height)))
            << text.right(200).toStdString();
        EXPECT_EQ(fileBytes("rtf/" + std::string(name) + ".rtf").count("\\pngblip"), 1);

        const QString pdf = path("pdf/" + std::string(name) + ".pdf");
        const std::vector<pdffile::PdfImage> images = pdffile::images(pdf);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].page, pdffile::pageCount(pdffile::read(pdf)));
    }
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
