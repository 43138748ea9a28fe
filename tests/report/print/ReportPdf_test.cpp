#include "report/print/NumberedPages.h"
#include "report/print/PdfDocumentInfo.h"
#include "report/print/PrintError.h"
#include "report/print/ReportPageGeometry.h"
#include "report/print/ReportPdf.h"
#include "report/print/StampedPages.h"
#include "report/print/TQRep.h"
#include "tests/support/SampleCard.h"
#include "tests/support/print/PdfFile.h"
#include "tests/support/print/SampleReport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

void expectDocumentInformation(const QString& file, const reportpage::PdfMetadata& metadata)
{
    EXPECT_EQ(pdffile::documentInformation(file, QStringLiteral("Title")), metadata.title);
    EXPECT_EQ(pdffile::documentInformation(file, QStringLiteral("Author")), metadata.author);
    EXPECT_EQ(pdffile::documentInformation(file, QStringLiteral("Subject")), metadata.subject);
}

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

// What search and copy find in the PDF: every line of the report once, even
// the lines at a page break, which the text layer must not repeat on the
// neighbouring page.
TEST_F(ReportPdf, TheTextLayerHoldsEveryLineOnce)
{
    QTextDocument report;
    QStringList lines;
    for (int i = 1; i <= 200; ++i)
        lines << QStringLiteral("Строка номер %1 отчета").arg(i);
    report.setPlainText(lines.join(u'\n'));
    ASSERT_GT(expectedPages(report), 2);
    writeReportPdf(layout, report, path("lines.pdf"));

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path("lines.pdf"),
                     QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000)) << "pdftotext (poppler-utils) is missing";
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    for (const QString& line : lines)
        EXPECT_EQ(text.count(line + u'\n'), 1) << line.toStdString();
}

// The band stands exactly 10 mm from the page's top-left corner, not at the
// margin rounded to whole points: the text begins 3,53 mm right of the band's
// edge and 21,17 mm below its top on the first page.
TEST_F(ReportPdf, TheBandStandsAtTheMargins)
{
    QTextDocument report;
    report.setPlainText(QStringLiteral("Начало"));
    writeReportPdf(layout, report, path("origin.pdf"));

    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-bbox"), path("origin.pdf"), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished(30000));
    const QString words = QString::fromUtf8(pdftotext.readAllStandardOutput());
    const QRegularExpression firstWord(
        QStringLiteral(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)")re"));
    const QRegularExpressionMatch match = firstWord.match(words);
    ASSERT_TRUE(match.hasMatch()) << words.toStdString();
    constexpr double kPointsPerMm = 72 / 25.4;
    // Text starts at its pen position; glyph bounds may differ by a few
    // hundredths of a point, the rounding by a third.
    EXPECT_NEAR(match.captured(1).toDouble(), (10 + 3.53) * kPointsPerMm, 0.1);
    EXPECT_NEAR(match.captured(2).toDouble(), (10 + 21.17) * kPointsPerMm, 0.1);
}

// A picture of the report (an image resource of the document) is drawn
// from the copy of the text laid out for the page, at the size the document
// gives it: 40 by 30 pixels shown 120 by 60 units (1/96 inch) large are
// 1,25 by 0,625 inch, 32 and 48 pixels an inch.
TEST_F(ReportPdf, DrawsThePicturesOfTheDocumentAtTheirSize)
{
    QImage picture(40, 30, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    QTextDocument report;
    report.addResource(QTextDocument::ImageResource, QUrl("picture:chart"), picture);
    QTextCursor cursor(&report);
    cursor.insertText(QStringLiteral("Приложение. График"));
    cursor.insertBlock();
    QTextImageFormat format;
    format.setName("picture:chart");
    format.setWidth(120);
    format.setHeight(60);
    cursor.insertImage(format);
    writeReportPdf(layout, report, path("picture.pdf"));

    const std::vector<pdffile::PdfImage> images = pdffile::images(path("picture.pdf"));
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].pixels, picture.size());
    EXPECT_EQ(images[0].xPpi, 32);
    EXPECT_EQ(images[0].yPpi, 48);
}

// A PDF/A-1b file: identified so in its XMP packet, which names the title,
// the author and the subject and dates the file as its information
// dictionary does, every font inside the file.
TEST_F(ReportPdf, IsPdfA1bWithItsMetadataAndEveryFontEmbedded)
{
    const reportpage::PdfMetadata metadata{QStringLiteral("Расчет колодцев на всплытие"),
                                           QStringLiteral("ООО «Кольцо & Люк»"),
                                           QStringLiteral("Канализация микрорайона № 5")};
    writeReportPdf(layout, *sampleReport(3), path("archive.pdf"), {nullptr, metadata});

    const QByteArray pdf = pdffile::read(path("archive.pdf"));
    const QString xmp = pdffile::xmpPacket(pdf);
    EXPECT_TRUE(xmp.contains(QStringLiteral("<pdfaid:part>1</pdfaid:part>"))) << xmp.toStdString();
    EXPECT_TRUE(xmp.contains(QStringLiteral("<pdfaid:conformance>B</pdfaid:conformance>")));
    EXPECT_TRUE(xmp.contains(QStringLiteral(">Расчет колодцев на всплытие</rdf:li>")));
    EXPECT_TRUE(xmp.contains(QStringLiteral("<dc:creator><rdf:Seq><rdf:li>ООО «Кольцо &amp; Люк»"
                                            "</rdf:li></rdf:Seq></dc:creator>")));
    EXPECT_TRUE(xmp.contains(QStringLiteral(
        "<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">Канализация микрорайона № 5"
        "</rdf:li></rdf:Alt></dc:description>")));
    EXPECT_TRUE(xmp.contains(QStringLiteral("<xmp:CreatorTool>Проверка колодца на всплытие<")));
    EXPECT_TRUE(pdf.contains("/OutputIntents"));

    // D:YYYYMMDDHHmmSS against YYYY-MM-DDTHH:mm:ss, to the second.
    const QRegularExpression infoDate(QStringLiteral(R"(/CreationDate \(D:(\d{14}))"));
    const QRegularExpression xmpDate(
        QStringLiteral(R"(<xmp:CreateDate>(\d{4})-(\d\d)-(\d\d)T(\d\d):(\d\d):(\d\d))"));
    const QRegularExpressionMatch info = infoDate.match(QString::fromLatin1(pdf));
    const QRegularExpressionMatch packet = xmpDate.match(xmp);
    ASSERT_TRUE(info.hasMatch() && packet.hasMatch());
    QString packetDigits;
    for (int part = 1; part <= 6; ++part)
        packetDigits += packet.captured(part);
    EXPECT_EQ(packetDigits, info.captured(1));

    const std::vector<pdffile::PdfFont> fonts = pdffile::fonts(path("archive.pdf"));
    ASSERT_FALSE(fonts.empty());
    for (const pdffile::PdfFont& font : fonts)
        EXPECT_TRUE(font.embedded) << font.name.toStdString();

    // What viewers show as the file's properties: the document information.
    expectDocumentInformation(path("archive.pdf"), metadata);
}

// A PDF the printer writes (Qt's own XMP packet, the title alone in its
// information) is given the author and the subject in both, and stays the
// same document.
TEST_F(ReportPdf, APrintedPdfFileIsGivenItsAuthorAndSubject)
{
    {
        QPdfWriter writer(path("printed.pdf"));
        writer.setPageLayout(reportpage::pageLayout());
        writer.setPdfVersion(QPagedPaintDevice::PdfVersion_A1b);
        writer.setTitle(QStringLiteral("Расчет (колодцы) \\ 1"));
        writer.setCreator(reportpage::kPdfCreator);
        ASSERT_EQ(layout.print(*sampleReport(3), writer), TQRep::Outcome::Printed);
    }
    const QByteArray before = pdffile::read(path("printed.pdf"));
    const reportpage::PdfMetadata metadata{QStringLiteral("Расчет (колодцы) \\ 1"),
                                           QStringLiteral("ООО «Кольцо & Люк»"),
                                           QStringLiteral("Канализация (участок 2)")};
    reportpage::describePdfFile(path("printed.pdf"), metadata);

    const QByteArray after = pdffile::read(path("printed.pdf"));
    EXPECT_TRUE(after.startsWith(before)) << "the file's own bytes stay";
    expectDocumentInformation(path("printed.pdf"), metadata);
    const QString xmp = pdffile::currentXmp(path("printed.pdf"));
    EXPECT_TRUE(xmp.contains(QStringLiteral("<dc:creator><rdf:Seq><rdf:li>ООО «Кольцо &amp; Люк»"
                                            "</rdf:li></rdf:Seq></dc:creator>")))
        << xmp.toStdString();
    EXPECT_TRUE(xmp.contains(QStringLiteral(">Канализация (участок 2)</rdf:li>")));
    EXPECT_TRUE(xmp.contains(QStringLiteral("pdfaid:part=\"1\"")));
    EXPECT_EQ(pdffile::documentInformation(path("printed.pdf"), QStringLiteral("Pages")),
              QString::number(pdffile::pageCount(before)));
}

// Stamped pages: the card's texts in their columns of the first sheet's
// block, the number of sheets in «Листов»; the code and the sheet's number
// in every later sheet's block. Places in millimetres from the page's
// corner: the frame's bottom-right corner is at (205, 292).
TEST_F(ReportPdf, StampedPagesCarryTheCardsTextsInTheirColumns)
{
    const reportpage::StampedPages stamp(cardtest::sampleCard());
    writeReportPdf(layout, *sampleReport(15), path("stamped.pdf"), {&stamp, {}});

    const int pages = pdffile::pageCount(pdffile::read(path("stamped.pdf")));
    ASSERT_GE(pages, 3);
    const std::vector<pdffile::PdfWord> words = pdffile::words(path("stamped.pdf"));
    const auto text = [&](int page, qreal left, qreal top, qreal right, qreal bottom) {
        return pdffile::textIn(words, page, QRectF(QPointF(left, top), QPointF(right, bottom)))
            .toStdString();
    };
    EXPECT_EQ(text(1, 85, 252, 205, 267), "2024-05-НК.РР");
    EXPECT_EQ(text(1, 85, 267, 155, 292), "Канализация Расчет колодцев");
    EXPECT_EQ(text(1, 155, 267, 205, 272), "Стадия Лист Листов");
    EXPECT_EQ(text(1, 155, 272, 170, 277), "Р");
    EXPECT_EQ(text(1, 170, 272, 185, 277), "1");
    EXPECT_EQ(text(1, 185, 272, 205, 277), std::to_string(pages));
    EXPECT_EQ(text(1, 155, 277, 205, 292), "ООО «Водоканалпроект»");
    EXPECT_EQ(text(1, 20, 267, 85, 272), "Разраб. Иванов 05.24");
    EXPECT_EQ(text(1, 20, 272, 85, 277), "Пров. Петров 05.24");
    EXPECT_EQ(text(1, 20, 282, 85, 287), "Н. контр. Сидорова 05.24");
    EXPECT_EQ(text(1, 20, 287, 85, 292), "ГИП Кузнецов 05.24");
    for (int page = 2; page <= pages; ++page) {
        SCOPED_TRACE(testing::Message() << "page " << page);
        EXPECT_EQ(text(page, 85, 277, 195, 292), "2024-05-НК.РР");
        EXPECT_EQ(text(page, 195, 277, 205, 284), "Лист");
        EXPECT_EQ(text(page, 195, 284, 205, 292), std::to_string(page));
        EXPECT_EQ(text(page, 20, 252, 205, 277).find("Иванов"), std::string::npos);
    }
}

TEST_F(ReportPdf, NumberedPagesSayTheirNumberAtTheFoot)
{
    const reportpage::NumberedPages numbers;
    writeReportPdf(layout, *sampleReport(15), path("numbered.pdf"), {&numbers, {}});

    const int pages = pdffile::pageCount(pdffile::read(path("numbered.pdf")));
    ASSERT_GE(pages, 3);
    const std::vector<pdffile::PdfWord> words = pdffile::words(path("numbered.pdf"));
    for (int page = 1; page <= pages; ++page)
        EXPECT_EQ(pdffile::textIn(words, page, QRectF(QPointF(10, 279), QPointF(200, 287))),
                  QStringLiteral("Стр. %1 из %2").arg(page).arg(pages));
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
