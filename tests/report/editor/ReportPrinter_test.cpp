#include "report/editor/ReportPrinter.h"
#include "report/print/PrintError.h"
#include "report/print/TQRep.h"
#include "tests/support/print/PdfFile.h"
#include "tests/support/print/SampleReport.h"

#include <QDir>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Every test prints to PDF files in a temporary folder, never to a real
// printer of the machine that runs it.
class ReportPrinterCommands : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        commands.printer().setOutputFormat(QPrinter::PdfFormat);
    }

    TQRep layout;
    ReportPrinter commands{layout};
    QTemporaryDir folder;
    std::unique_ptr<QTextDocument> report = sampleReport(15);
};

TEST_F(ReportPrinterCommands, PrintSendsEveryPageWithoutADialog)
{
    const QString target = folder.filePath("printed.pdf");
    commands.printer().setOutputFileName(target);
    const int pages = layout.prepare(*report, commands.printer()).count();
    ASSERT_GT(pages, 1);

    commands.print(*report);

    EXPECT_EQ(pdffile::pageCount(pdffile::read(target)), pages);
    EXPECT_EQ(commands.printer().printerState(), QPrinter::Idle);
}

TEST_F(ReportPrinterCommands, APdfFilePrintedNamesItsAuthorAndSubject)
{
    const QString target = folder.filePath("described.pdf");
    commands.printer().setOutputFileName(target);
    ReportOutput output;
    output.metadata = {QStringLiteral("Расчет колодца КК-1"), QStringLiteral("ООО «Водоканал»"),
                       QStringLiteral("Канализация, участок 2")};

    commands.print(*report, output);

    EXPECT_EQ(pdffile::documentInformation(target, QStringLiteral("Author")),
              output.metadata.author);
    EXPECT_EQ(pdffile::documentInformation(target, QStringLiteral("Subject")),
              output.metadata.subject);
}

TEST_F(ReportPrinterCommands, PrintWithoutUsablePrinterSaysSoAndSendsNothing)
{
    commands.printer().setOutputFileName(QString());
    const QString before = QDir::currentPath();

    try {
        commands.print(*report);
        ADD_FAILURE() << "printing without a printer must say so";
    } catch (const PrintError& error) {
        EXPECT_STREQ(error.what(),
                     "Отчет не напечатан: принтер не найден. Принтер или печать в файл PDF можно "
                     "выбрать в окне «Предварительный просмотр» (кнопка печати).");
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::NoDotAndDotDot), QStringList());
    EXPECT_EQ(QDir::currentPath(), before);
}

TEST_F(ReportPrinterCommands, PreviewShowsTheReportOnTheRunsPrinter)
{
    const auto dialog = commands.createPreview(*report);
    EXPECT_EQ(dialog->printer(), &commands.printer());

    auto* pages = dialog->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(pages, nullptr);
    pages->updatePreview();
    EXPECT_EQ(pages->pageCount(), layout.prepare(*report, commands.printer()).count());

    // A page setup made in the preview stays for the next print.
    dialog->printer()->setPageOrientation(QPageLayout::Landscape);
    const QString target = folder.filePath("after-preview.pdf");
    commands.printer().setOutputFileName(target);
    commands.print(*report);
    const QSizeF page = pdffile::pageSize(pdffile::read(target));
    EXPECT_GT(page.width(), page.height());
}

}  // namespace
