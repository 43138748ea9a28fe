#include "report/editor/ReportPrinter.h"
#include "tests/report/editor/EditorFixture.h"
#include "tests/support/print/PageImages.h"
#include "tests/support/print/PdfFile.h"
#include "tests/support/print/PrivateCupsServer.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QThread>

#include <QScopeGuard>

#include <map>

namespace {

const QRectF kLogoBox(pageimages::kBandLeft + 131.41, pageimages::kBandTop, 56.0, 14.55);

QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Page `number` of a PDF file as an image at the page probes' resolution.
QImage printedPage(const QString& pdf, int number)
{
    QTemporaryDir scratch;
    const QString stem = scratch.filePath(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"),
            {QStringLiteral("-r"), QString::number(pageimages::kDpi), QStringLiteral("-png"),
             QStringLiteral("-f"), QString::number(number), QStringLiteral("-l"),
             QString::number(number), QStringLiteral("-singlefile"), pdf, stem});
    return QImage(stem + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
}

// The report printed the way a user prints it: «Печать» in the report window,
// the system's default printer, a real print system between the program and
// the paper. The virtual printer turns the job into a PDF file, which is read
// back: the report's text, the logo at the top of page 1, every page.
class CupsPrinting : public EditorTest {
protected:
    static void SetUpTestSuite() { server_ = new PrivateCupsServer; }
    static void TearDownTestSuite()
    {
        delete server_;
        server_ = nullptr;
    }

    void SetUp() override
    {
        if (!server_->unavailableReason().isEmpty())
            GTEST_SKIP() << "no private print system: " << server_->unavailableReason().toStdString();
    }

    // The virtual printer's files with their times of writing; a job
    // printed under a title printed before replaces the earlier file.
    std::map<QString, QDateTime> printedFiles() const
    {
        std::map<QString, QDateTime> files;
        for (const QFileInfo& file : QDir(server_->outputFolder())
                                         .entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
            files[file.absoluteFilePath()] = file.lastModified();
        return files;
    }

    // The PDF the virtual printer wrote since `before`, once the job has
    // left the queue.
    QString waitForNewFile(const std::map<QString, QDateTime>& before) const
    {
        const QDeadlineTimer deadline(120000);
        while (!deadline.hasExpired()) {
            if (server_->idle()) {
                for (const auto& [path, written] : printedFiles()) {
                    const auto earlier = before.find(path);
                    if (earlier == before.end() || earlier->second != written)
                        return path;
                }
            }
            QThread::msleep(200);
        }
        return {};
    }

    static inline PrivateCupsServer* server_ = nullptr;
};

TEST_F(CupsPrinting, PrintPutsTheWholeReportWithItsLogoOnTheDefaultPrinter)
{
    open();
    ASSERT_EQ(QPrinterInfo::defaultPrinterName(),
              QString::fromLatin1(PrivateCupsServer::kQueueName));
    ReportPrinter sameSetup(layout);
    const int pages = layout.prepare(*editor.RichEdit->document(), sameSetup.printer()).count();
    ASSERT_GE(pages, 2);
    const std::map<QString, QDateTime> before = printedFiles();

    editor.actions.TBPrint->trigger();

    const QString printed = waitForNewFile(before);
    ASSERT_FALSE(printed.isEmpty()) << "the virtual printer wrote no PDF into "
                                    << server_->outputFolder().toStdString();
    const auto removePrinted = qScopeGuard([&] { QFile::remove(printed); });
    const QByteArray pdf = pdffile::read(printed);
    EXPECT_EQ(pdffile::pageCount(pdf), pages);

    // CUPS turns the job into PostScript for the virtual printer, which
    // distils it again: the text comes back as outlines without a text
    // layer. So every printed page is compared with the same report printed
    // by the program straight into a PDF file at the printer's resolution,
    // whose text layer holds the report: the same lines of ink at the same
    // heights, the logo in its place on page 1 only.
    ReportPrinter reference(layout);
    reference.printer().setResolution(sameSetup.printer().resolution());
    reference.printer().setOutputFormat(QPrinter::PdfFormat);
    const QString referencePdf = folder.filePath(QStringLiteral("reference.pdf"));
    reference.printer().setOutputFileName(referencePdf);
    reference.print(*editor.RichEdit->document());
    const QString referenceText = runTool(QStringLiteral("pdftotext"),
                                          {QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                                           referencePdf, QStringLiteral("-")})
                                      .simplified();
    EXPECT_TRUE(referenceText.contains(QStringLiteral("РАСЧЕТ КОЛОДЦА ИЗ ПОЛИМЕРНОГО МАТЕРИАЛА")));

    const QRectF textColumn(QPointF(pageimages::kTextLeft, pageimages::kBandTop),
                            QPointF(pageimages::kTextRight, pageimages::kBandBottom));
    for (int number = 1; number <= pages; ++number) {
        const QImage page = printedPage(printed, number);
        const QImage expected = printedPage(referencePdf, number);
        ASSERT_FALSE(page.isNull() || expected.isNull()) << "page " << number;
        const auto printedLines = pageimages::inkBands(page, textColumn);
        const auto expectedLines = pageimages::inkBands(expected, textColumn);
        ASSERT_EQ(printedLines.size(), expectedLines.size()) << "page " << number;
        for (size_t i = 0; i < expectedLines.size(); ++i) {
            EXPECT_NEAR(printedLines[i].first, expectedLines[i].first, 0.3) << "page " << number;
            EXPECT_NEAR(printedLines[i].second, expectedLines[i].second, 0.3) << "page " << number;
        }
        const int logoPixels = pageimages::count(page, kLogoBox, pageimages::isLogoBlue);
        if (number == 1)
            EXPECT_GT(logoPixels, pageimages::count(expected, kLogoBox, pageimages::isLogoBlue) / 2);
        else
            EXPECT_EQ(logoPixels, 0) << "page " << number;
    }
}

}  // namespace
