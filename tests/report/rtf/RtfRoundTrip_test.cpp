#include "report/rtf/RtfReader.h"
#include "report/rtf/RtfWriter.h"

#include "tests/report/rtf/RichDocument.h"
#include "tests/report/rtf/RtfTestSupport.h"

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

}  // namespace
