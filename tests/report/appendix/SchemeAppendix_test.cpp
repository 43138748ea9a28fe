#include "report/appendix/SchemeAppendix.h"
#include "report/print/ReportPdf.h"
#include "report/print/StampedPages.h"
#include "report/print/TQRep.h"
#include "report/rtf/DocumentPictures.h"
#include "scheme/SchemePicture.h"
#include "tests/support/CalcFixtures.h"
#include "tests/support/print/PdfFile.h"

#include <QImage>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using reportappendix::schemePictureSize;

// A drawing shows as large as on the screen where a page holds it, and
// shrinks to 170 × 225 mm (642,5 × 850,4 units) where it does not.
TEST(SchemeAppendix, APictureKeepsItsSizeUnlessAPageCannotHoldIt)
{
    struct Case {
        QSizeF drawing;
        QSizeF shown;
    };
    const Case cases[] = {
        {{489, 260}, {489, 260}},        // a well of 2 m, rows below it cut off
        {{489, 850.4}, {489, 850.4}},    // just as high as a page holds
        {{489, 960}, {433.2, 850.4}},    // a well of 9 m
        {{489, 3280}, {126.8, 850.4}},   // a well of 32 m
        {{900, 300}, {642.5, 214.2}},    // wider than the text
    };
    for (const Case& c : cases) {
        const QSizeF shown = schemePictureSize(c.drawing);
        EXPECT_NEAR(shown.width(), c.shown.width(), 0.1) << c.drawing.width() << "×" << c.drawing.height();
        EXPECT_NEAR(shown.height(), c.shown.height(), 0.1) << c.drawing.width() << "×" << c.drawing.height();
    }
}

class SchemeAppendixPages : public ::testing::Test {
protected:
    SchemeAppendixPages()
    {
        report.setPlainText(QStringLiteral("Отчет\nВывод: условие выполняется"));
        deepWell.fill(Qt::darkCyan);
        reportappendix::appendSchemeAppendix(report, deepWell,
                                             QStringLiteral("Колодец высотой H = 9 м"));
    }

    QImage deepWell{489, 960, QImage::Format_RGB32};
    QTextDocument report;
    TQRep layout;
    QTemporaryDir folder;
};

TEST_F(SchemeAppendixPages, TheDrawingFollowsOnAPageOfItsOwnUnderItsTitle)
{
    const QTextBlock title = report.findBlockByNumber(2);
    EXPECT_EQ(title.text(), QStringLiteral("Приложение. Рисунок колодца"));
    EXPECT_TRUE(title.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore);
    const QTextBlock picture = title.next();
    const QTextImageFormat format = picture.begin().fragment().charFormat().toImageFormat();
    EXPECT_EQ(rtf::pictureImage(report, format).size(), deepWell.size());
    EXPECT_EQ(picture.next().text(), QStringLiteral("Колодец высотой H = 9 м"));
}

// Printed plain or stamped, the deep well's drawing stands whole on the
// second page, 960 pixels in 225 mm: 108 pixels an inch.
TEST_F(SchemeAppendixPages, TheDrawingOfADeepWellFitsItsPageAlsoInTheFrame)
{
    reportcard::ProjectCard card;
    card.code = "2024-05-НК.РР";
    const reportpage::StampedPages stamp(card);
    for (const reportpage::PageDecoration* decoration :
         {static_cast<const reportpage::PageDecoration*>(nullptr),
          static_cast<const reportpage::PageDecoration*>(&stamp)}) {
        const QString path = folder.filePath(decoration ? "stamped.pdf" : "plain.pdf");
        writeReportPdf(layout, report, path, {decoration, {}});
        EXPECT_EQ(pdffile::pageCount(pdffile::read(path)), 2) << path.toStdString();
        const std::vector<pdffile::PdfImage> images = pdffile::images(path);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].page, 2);
        EXPECT_EQ(images[0].pixels, deepWell.size());
        EXPECT_EQ(images[0].yPpi, 108);
    }
}

// The well's drawing is printed as sharp as the paper takes it: drawn at
// 384 dots an inch where it is shown, and kept pixel for pixel in the PDF
// rather than as a JPEG, which would blur its lines.
TEST(SchemeAppendixPrint, TheWellsDrawingIsPrintedAt384Dpi)
{
    const scheme::SchemePicture picture =
        scheme::drawReportSchemePicture(calc::testing::defaultTexts(), scheme::SchemeStyle{});
    ASSERT_TRUE(picture.plan.accepted());
    QTextDocument report;
    report.setPlainText(QStringLiteral("Отчет"));
    reportappendix::appendSchemeAppendix(report, picture.image,
                                         QString::fromStdString(picture.description));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("scheme.pdf"));
    writeReportPdf(TQRep(), report, path);

    const std::vector<pdffile::PdfImage> images = pdffile::images(path);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].pixels, picture.image.size());
    EXPECT_EQ(images[0].xPpi, 384);
    EXPECT_EQ(images[0].yPpi, 384);
    EXPECT_EQ(images[0].encoding, QStringLiteral("image")) << "not a JPEG";
}

}  // namespace
