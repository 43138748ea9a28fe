// Interoperation with a real office suite: what we write must open in
// LibreOffice with the same paragraphs, and what LibreOffice writes must
// read back with the same text and formats. Skipped where soffice is not
// installed (scripts/test installs it).
#include "report/rtf/DocumentPictures.h"
#include "report/rtf/RtfReader.h"
#include "report/rtf/RtfWriter.h"

#include "tests/report/rtf/RichDocument.h"
#include "tests/report/rtf/RtfTestSupport.h"
#include "tests/report/rtf/TableDocument.h"
#include "tests/support/PictureDocuments.h"
#include "tests/support/print/PdfFile.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QUrl>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <utility>

namespace {

using rtftest::blockTexts;
using rtftest::describe;

// The first table of a flat OpenDocument text, row by row: each cell's
// paragraphs joined by '\n', and each cell's background colour ("" for
// none).
struct OfficeTable {
    QList<QStringList> texts;
    QList<QStringList> backgrounds;
};

OfficeTable firstTable(const QByteArray& flatOdt)
{
    OfficeTable table;
    QHash<QString, QString> cellBackgrounds;  // by style name
    QString styleName;
    bool inCell = false;
    bool inParagraph = false;
    bool cellHasParagraph = false;
    QXmlStreamReader xml(flatOdt);
    while (!xml.atEnd()) {
        xml.readNext();
        const QStringView name = xml.qualifiedName();
        if (xml.isStartElement()) {
            const QXmlStreamAttributes attributes = xml.attributes();
            if (name == u"style:style") {
                styleName = attributes.value("style:name").toString();
            } else if (name == u"style:table-cell-properties") {
                cellBackgrounds.insert(styleName,
                                       attributes.value("fo:background-color").toString());
            } else if (name == u"table:table-row") {
                table.texts.append(QStringList());
                table.backgrounds.append(QStringList());
            } else if (name == u"table:table-cell") {
                table.texts.last().append(QString());
                table.backgrounds.last().append(
                    cellBackgrounds.value(attributes.value("table:style-name").toString()));
                inCell = true;
                cellHasParagraph = false;
            } else if (name == u"text:p" && inCell) {
                if (std::exchange(cellHasParagraph, true))
                    table.texts.last().last() += '\n';
                inParagraph = true;
            }
        } else if (xml.isCharacters() && inParagraph) {
            table.texts.last().last() += xml.text();
        } else if (xml.isEndElement()) {
            if (name == u"text:p")
                inParagraph = false;
            else if (name == u"table:table-cell")
                inCell = false;
            else if (name == u"table:table")
                break;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return table;
}

class LibreOffice : public testing::Test {
protected:
    void SetUp() override
    {
        soffice_ = QStandardPaths::findExecutable("soffice");
        if (soffice_.isEmpty())
            GTEST_SKIP() << "LibreOffice (soffice) is not installed";
        ASSERT_TRUE(folder_.isValid());
    }

    QString saveFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = folder_.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // Converts `input` with LibreOffice's `filter` and returns the result.
    QByteArray convert(const QString& input, const QString& filter, const QString& extension)
    {
        const QString outDir = folder_.filePath("out-" + extension);
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        // A profile of its own, so that no running office instance takes over.
        process.start(soffice_, {"-env:UserInstallation=" +
                                     QUrl::fromLocalFile(folder_.filePath("profile")).toString(),
                                 "--headless", "--norestore", "--convert-to", filter, "--outdir",
                                 outDir, input});
        EXPECT_TRUE(process.waitForFinished(180000)) << "soffice did not finish";
        const QString output = QDir(outDir).filePath(QFileInfo(input).completeBaseName() + "." +
                                                     extension);
        QFile file(output);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly))
            << "no " << output.toStdString() << ": " << process.readAll().toStdString();
        return file.readAll();
    }

    // Reading what LibreOffice made of `rtf` gives what reading `rtf` gives.
    void expectSameAfterLibreOffice(const QString& name, const QByteArray& rtf)
    {
        QTextDocument direct;
        rtf::readDocument(rtf, direct);
        QTextDocument viaOffice;
        rtf::readDocument(convert(saveFile(name, rtf), "rtf", "rtf"), viaOffice);

        ASSERT_EQ(blockTexts(viaOffice), blockTexts(direct));
        for (QTextBlock a = direct.begin(), b = viaOffice.begin(); a.isValid();
             a = a.next(), b = b.next()) {
            EXPECT_EQ(b.blockFormat().alignment() & Qt::AlignHorizontal_Mask,
                      a.blockFormat().alignment() & Qt::AlignHorizontal_Mask)
                << "block " << a.blockNumber();
            for (int i = 0; i < a.length() - 1; ++i) {
                // A line break shows no format; a table's takes its paragraph mark's.
                if (a.text().at(i) == QChar::LineSeparator)
                    continue;
                ASSERT_EQ(describe(rtftest::formatAt(viaOffice, b.position() + i)),
                          describe(rtftest::formatAt(direct, a.position() + i)))
                    << "block " << a.blockNumber() << " character " << i;
            }
        }
    }

    QString soffice_;
    QTemporaryDir folder_;
};

TEST_F(LibreOffice, OpensOurDocumentWithTheSameParagraphs)
{
    QTextDocument document;
    rtftest::fillRichDocument(document);
    const QByteArray text = convert(saveFile("ours.rtf", rtf::writeDocument(document)),
                                    "txt:Text (encoded):UTF8", "txt");

    // Plain text has no line break inside a paragraph: \line comes out as one.
    QStringList expected;
    for (const QString& paragraph : blockTexts(document))
        expected += paragraph.split(QChar::LineSeparator);
    QString converted = QString::fromUtf8(text);
    if (converted.startsWith(QChar::ByteOrderMark))
        converted.remove(0, 1);
    QStringList lines = converted.split('\n');
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();  // the end of the last paragraph
    EXPECT_EQ(lines, expected);
}

TEST_F(LibreOffice, WritesRtfThatReadsBackAsOurDocument)
{
    QTextDocument document;
    rtftest::fillRichDocument(document);
    expectSameAfterLibreOffice("ours.rtf", rtf::writeDocument(document));
}

TEST_F(LibreOffice, WritesRtfThatReadsBackAsTheFixture)
{
    for (const char* name : {"formats.rtf", "cp1251_hex.rtf", "table.rtf"}) {
        SCOPED_TRACE(name);
        expectSameAfterLibreOffice(name, rtftest::fixture(name));
    }
}

TEST_F(LibreOffice, OpensOurTableWithItsCellsInPlaceAndTheShadingKept)
{
    QTextDocument document;
    rtftest::fillTableDocument(document);
    const OfficeTable table =
        firstTable(convert(saveFile("table.rtf", rtf::writeDocument(document)), "fodt", "fodt"));

    EXPECT_EQ(table.texts, rtftest::tableCellTexts());
    const QString none;
    const QList<QStringList> backgrounds{{none, none, none},
                                         {none, rtftest::kLightRed.name(), none}};
    EXPECT_EQ(table.backgrounds, backgrounds);
}

// Saved again by LibreOffice, the table still reads as one paragraph a row.
TEST_F(LibreOffice, WritesOurTableSoThatItReadsBack)
{
    QTextDocument document;
    rtftest::fillTableDocument(document);
    expectSameAfterLibreOffice("table.rtf", rtf::writeDocument(document));
}

// A report with a chart picture: 40 by 30 pixels shown 120 by 60 units
// (1/96 inch), 1,25 by 0,625 inch.
QByteArray reportWithPicture()
{
    QTextDocument document;
    QTextCursor cursor(&document);
    cursor.insertText(QStringLiteral("Приложение. График"));
    cursor.insertBlock();
    rtf::insertPicture(cursor, picturetest::samplePicture(40, 30), QSizeF(120, 60));
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("конец"));
    return rtf::writeDocument(document);
}

TEST_F(LibreOffice, PrintsOurPictureAtItsSize)
{
    convert(saveFile("picture.rtf", reportWithPicture()), "pdf", "pdf");
    const auto images = pdffile::images(folder_.filePath("out-pdf/picture.pdf"));
    ASSERT_EQ(images.size(), 1u);
    EXPECT_EQ(images[0].pixels, QSize(40, 30));
    EXPECT_NEAR(images[0].xPpi, 32, 1);
    EXPECT_NEAR(images[0].yPpi, 48, 1);
}

// LibreOffice writes the picture in its own way, as Word does: in a
// \*\shppict group, its goal the pixels at 96 dpi scaled by \picscalex and
// \picscaley. It reads back as the same picture, its size within the office
// suite's rounding of the goal (a twip or two).
TEST_F(LibreOffice, WritesOurPictureSoThatItReadsBack)
{
    QTextDocument viaOffice;
    rtf::readDocument(convert(saveFile("picture.rtf", reportWithPicture()), "rtf", "rtf"),
                      viaOffice);
    const auto pictures = picturetest::shownPictures(viaOffice);
    ASSERT_EQ(pictures.size(), 1u);
    EXPECT_EQ(pictures[0].image, picturetest::samplePicture(40, 30));
    EXPECT_NEAR(pictures[0].size.width(), 120, 0.5);
    EXPECT_NEAR(pictures[0].size.height(), 60, 0.5);
}

}  // namespace
