#include "report/rtf/DocumentInfo.h"
#include "report/rtf/RtfReader.h"
#include "report/rtf/RtfWriter.h"

#include "tests/report/rtf/RichDocument.h"
#include "tests/report/rtf/RtfTestSupport.h"
#include "tests/report/rtf/TableDocument.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using rtftest::blockTexts;
using rtftest::describe;
using rtftest::fillRichDocument;

TEST(RtfRoundTrip, KeepsTextParagraphsAndFormats)
{
    QTextDocument original;
    fillRichDocument(original);
    QTextDocument copy;
    rtf::readDocument(rtf::writeDocument(original), copy);

    ASSERT_EQ(blockTexts(copy), blockTexts(original));
    for (QTextBlock a = original.begin(), b = copy.begin(); a.isValid();
         a = a.next(), b = b.next()) {
        EXPECT_EQ(describe(b.blockFormat()), describe(a.blockFormat()))
            << "block " << a.blockNumber();
        for (int i = 0; i < a.length() - 1; ++i) {
            ASSERT_EQ(describe(rtftest::formatAt(copy, b.position() + i)),
                      describe(rtftest::formatAt(original, a.position() + i)))
                << "block " << a.blockNumber() << " character " << i << " '"
                << a.text().mid(i, 1).toStdString() << "'";
        }
    }
    // An empty line keeps the size of its paragraph mark, and so its height.
    EXPECT_EQ(copy.findBlockByNumber(3).charFormat().fontPointSize(), 20.0);
}

TEST(RtfRoundTrip, WritingWhatWasReadGivesTheSameBytes)
{
    QTextDocument original;
    fillRichDocument(original);
    const QByteArray first = rtf::writeDocument(original);
    QTextDocument copy;
    rtf::readDocument(first, copy);
    EXPECT_EQ(rtf::writeDocument(copy), first);
}

// The document's information goes into the file's \info group, in the
// document's code page with \uN for the rest, and comes back as it was; a
// document that says nothing of itself has no \info group at all.
TEST(RtfRoundTrip, TheDocumentInformationGoesIntoTheInfoGroupAndBack)
{
    QTextDocument original;
    original.setPlainText(QStringLiteral("Отчет"));
    EXPECT_FALSE(rtf::writeDocument(original).contains("\\info"));

    const rtf::DocumentInfo info{QStringLiteral("Расчет колодцев {на} всплытие"),
                                 QStringLiteral("Канализация"), QStringLiteral("Иванов"),
                                 QStringLiteral("ООО «Водоканалпроект»")};
    rtf::setDocumentInfo(original, info);
    const QByteArray file = rtf::writeDocument(original);
    EXPECT_TRUE(file.contains("{\\info{\\title \\u1056\\'d0"));
    EXPECT_TRUE(file.contains("\\{"));
    EXPECT_TRUE(file.contains("}{\\subject "));
    EXPECT_TRUE(file.contains("}{\\author "));
    EXPECT_TRUE(file.contains("}{\\company "));

    QTextDocument copy;
    rtf::readDocument(file, copy);
    EXPECT_EQ(rtf::documentInfo(copy), info);
    EXPECT_EQ(copy.toPlainText(), QStringLiteral("Отчет"));
}

// Our editor has no tables: a written table reads back as one paragraph a
// row, its cells' texts apart by tabs, a cell's paragraphs by line breaks.
TEST(RtfRoundTrip, ATableReadsBackAsOneParagraphPerRow)
{
    QTextDocument original;
    rtftest::fillTableDocument(original);
    QTextDocument copy;
    rtf::readDocument(rtf::writeDocument(original), copy);

    QStringList expected{"Before"};
    for (const QStringList& row : rtftest::tableCellTexts())
        expected.append(row.join('\t').replace('\n', QChar::LineSeparator));
    expected.append("After");
    EXPECT_EQ(blockTexts(copy), expected);
}

}  // namespace
