#include "report/print/PrintError.h"
#include "report/print/ReportPageGeometry.h"
#include "report/print/ReportPdf.h"
#include "report/print/TQRep.h"
#include "tests/support/print/PdfFile.h"
#include "tests/support/print/SampleReport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

class ReportPdf : public ::testing::Test {
protected:
    // The pages the report takes at the PDF writer's resolution.
    int expectedPages(const QTextDocument& document) const
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setPageLayout(reportpage::pageLayout());
        return layout.prepare(document, writer).count();
    }

    QString path(const QString& name) const { return folder.filePath(name); }

    TQRep layout;
    QTemporaryDir folder;
};

TEST_F(ReportPdf, WritesEveryPageOnA4)
{
    const auto report = sampleReport(15);
    const int pages = expectedPages(*report);
    ASSERT_GT(pages, 1);

    writeReportPdf(layout, *report, path("report.pdf"));
    const QByteArray pdf = pdffile::read(path("report.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(pdffile::pageCount(pdf), pages);
    const QSizeF a4Points(595.28, 841.89);
    EXPECT_NEAR(pdffile::pageSize(pdf).width(), a4Points.width(), 0.5);
    EXPECT_NEAR(pdffile::pageSize(pdf).height(), a4Points.height(), 0.5);
}

TEST_F(ReportPdf, EmptyDocumentGivesOnePage)
{
    writeReportPdf(layout, QTextDocument(), path("empty.pdf"));
    EXPECT_EQ(pdffile::pageCount(pdffile::read(path("empty.pdf"))), 1);
}

TEST_F(ReportPdf, ReplacesAnExistingFileWhole)
{
    QFile old(path("report.pdf"));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(200000, 'x'));
    old.close();

    writeReportPdf(layout, *sampleReport(1), path("report.pdf"));
    const QByteArray pdf = pdffile::read(path("report.pdf"));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_FALSE(pdf.contains("xxxxxxxx"));
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files), QStringList{"report.pdf"});
}

TEST_F(ReportPdf, UnwritablePlaceIsReportedWithItsName)
{
    const QString target = path("нет такой папки/отчет.pdf");
    try {
        writeReportPdf(layout, *sampleReport(1), target);
        FAIL() << "no error for a missing folder";
    } catch (const PrintError& error) {
        const QString message = QString::fromUtf8(error.what());
        EXPECT_TRUE(message.contains(QDir::toNativeSeparators(target))) << error.what();
        EXPECT_TRUE(message.startsWith(QStringLiteral("Не удалось"))) << error.what();
    }
    EXPECT_FALSE(QFile::exists(target));
}

}  // namespace
