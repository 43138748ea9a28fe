#include "report/rtf/RtfWriter.h"

#include "report/rtf/CodePageDecoder.h"
#include "text/Windows1251.h"
#include "report/rtf/PageMargins.h"
#include "tests/report/rtf/RtfTestSupport.h"
#include "tests/report/rtf/TableDocument.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

#include <vector>

namespace {

QByteArray writePlain(const QString& text)
{
    QTextDocument document;
    document.setPlainText(text);
    return rtf::writeDocument(document);
}

TEST(RtfWriter, StartsWithTheHeaderOfARussianDocument)
{
    const QByteArray rtf = writePlain("x");
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1251\\deff0\\uc1")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("{\\fonttbl{\\f0\\fnil\\fcharset204 ")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("\\paperw11906\\paperh16838\\margl567\\margr567\\margt567\\margb567"))
        << rtf.constData();
    EXPECT_TRUE(rtf.trimmed().endsWith('}'));
}

TEST(RtfWriter, WritesSevenBitTextWithUnicodeEscapesAndCp1251Fallbacks)
{
    struct Case {
        const char* text;
        const char* rtf;
    };
    const Case cases[] = {
        {"Расчет", "\\u1056\\'d0\\u1072\\'e0\\u1089\\'f1\\u1095\\'f7\\u1077\\'e5\\u1090\\'f2"},
        {"ё №", "\\u1105\\'b8 \\u8470\\'b9"},
        {"γ ☺", "\\u947? \\u9786?"},  // no Windows-1251 byte: '?'
        {"\xEF\x82\xB7", "\\u-3913?"},      // above U+7FFF: a negative number
        {"a{b}c\\d", "a\\{b\\}c\\\\d"},
        {"a\tb\xE2\x80\xA8" "c", "a\\tab b\\line c"},
    };
    for (const Case& c : cases) {
        const QByteArray rtf = writePlain(QString::fromUtf8(c.text));
        EXPECT_TRUE(rtf.contains(c.rtf)) << c.text << " gave " << rtf.constData();
        for (const char byte : rtf)
            ASSERT_LT(static_cast<unsigned char>(byte), 0x80) << c.text;
    }
}

TEST(RtfWriter, WritesOneParagraphMarkPerBlock)
{
    for (const char* text : {"", "one", "one\ntwo", "one\n\n\nfour\n"}) {
        QTextDocument document;
        document.setPlainText(text);
        EXPECT_EQ(rtf::writeDocument(document).count("\\par\n"), document.blockCount()) << text;
    }
}

TEST(RtfWriter, KeepsThePageMarginsOfTheDocument)
{
    QTextDocument document;
    rtf::setPageMargins(document, QMarginsF(20, 15, 10, 25));
    EXPECT_TRUE(rtf::writeDocument(document).contains(
        "\\margl1134\\margr567\\margt850\\margb1417"));
}

TEST(RtfWriter, FontAndColourTablesListEachEntryOnce)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat red;
    red.setForeground(QColor(255, 0, 0));
    red.setFontFamilies({"Arial"});
    cursor.insertText("a", red);
    cursor.insertText("b", red);
    QTextCharFormat marked = red;
    marked.setBackground(QColor(255, 0, 0));
    cursor.insertText("c", marked);
    const QByteArray rtf = rtf::writeDocument(document);
    EXPECT_EQ(rtf.count("Arial;"), 1);
    EXPECT_TRUE(rtf.contains("{\\colortbl;\\red255\\green0\\blue0;}")) << rtf.constData();
    EXPECT_TRUE(rtf.contains("{\\f1\\fs24\\cf1\\highlight1 c}")) << rtf.constData();
}

// Each of `pieces` occurs in `rtf` after the end of the one before it.
void expectInOrder(const QByteArray& rtf, const std::vector<const char*>& pieces)
{
    qsizetype from = 0;
    for (const char* piece : pieces) {
        const qsizetype at = rtf.indexOf(piece, from);
        ASSERT_GE(at, 0) << "no " << piece << " after offset " << from << " of\n"
                         << rtf.constData();
        from = at + qstrlen(piece);
    }
}

// The text is 210 - 2 * 10 mm = 10772 twips wide: the first column takes
// half of it, the second 100 units, the third the rest.
TEST(RtfWriter, WritesATableRowByRowWithCellsInOrder)
{
    QTextDocument document;
    rtftest::fillTableDocument(document);
    const QByteArray rtf = rtf::writeDocument(document);

    EXPECT_TRUE(rtf.contains("{\\colortbl;\\red255\\green204\\blue204;}")) << rtf.constData();
    expectInOrder(rtf, {"Before}", "\\par\n",
                        "\\trowd", "\\trhdr", "\\clbrdrt\\brdrs\\brdrw15", "\\cellx5386",
                        "\\cellx6886", "\\cellx10772\n",
                        "\\pard\\intbl", "No}", "\\cell\n",
                        "\\pard\\intbl", "H0, m}", "\\cell\n",
                        "\\pard\\intbl", "Result}", "\\cell\n", "\\row\n",
                        "\\trowd", "\\cellx5386", "\\clcbpat1\\cellx6886", "\\cellx10772\n",
                        "\\pard\\intbl", "first}", "\\par\n",
                        "\\pard\\intbl", "second}", "\\cell\n",
                        "\\pard\\intbl", "1,2}", "\\cell\n",
                        "\\pard\\intbl", "\\u1074", "\\cell\n", "\\row\n",
                        "\\pard\\plain", "After}", "\\par\n"});
    // Only the header row repeats, and the shading is the cell's alone.
    EXPECT_EQ(rtf.count("\\trhdr"), 1);
    EXPECT_EQ(rtf.count("\\cellx"), 6);
    EXPECT_FALSE(rtf.contains("\\highlight")) << rtf.constData();
}

// A cell spanning columns is one wide cell; one spanning rows is merged
// vertically over cells of its width, the lower ones empty.
TEST(RtfWriter, WritesMergedCellsAsWideAndVerticallyMergedCells)
{
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextTableFormat format;
    format.setBorder(0);
    QTextTable* table = cursor.insertTable(2, 3, format);
    table->mergeCells(0, 0, 1, 2);
    table->mergeCells(0, 2, 2, 1);
    table->cellAt(0, 2).firstCursorPosition().insertText("tall");
    const QByteArray rtf = rtf::writeDocument(document);

    // Three equal columns of 10772 / 3 twips.
    expectInOrder(rtf, {"\\trowd", "\\cellx7180", "\\clvmgf\\cellx10770\n",
                        "\\pard\\intbl", "\\cell\n",
                        "\\pard\\intbl", "tall}", "\\cell\n", "\\row\n",
                        "\\trowd", "\\cellx3590", "\\cellx7180", "\\clvmrg\\cellx10770\n",
                        "\\cell\n", "\\cell\n", "\\pard\\intbl\\cell\n", "\\row\n"});
    EXPECT_EQ(rtf.count("\\cellx"), 5);
}

TEST(RtfWriter, CellBordersFollowTheTableBorder)
{
    struct Case {
        qreal width;
        QTextFrameFormat::BorderStyle style;
        const char* rtf;  // on each side of each cell, or null for no borders
    };
    const Case cases[] = {
        {1, QTextFrameFormat::BorderStyle_Outset, "\\brdrs\\brdrw15"},
        {2, QTextFrameFormat::BorderStyle_Double, "\\brdrdb\\brdrw30"},
        {0.5, QTextFrameFormat::BorderStyle_Dashed, "\\brdrdash\\brdrw8"},
        {10, QTextFrameFormat::BorderStyle_Solid, "\\brdrs\\brdrw75"},  // RTF's widest
        {0, QTextFrameFormat::BorderStyle_Solid, nullptr},
        {1, QTextFrameFormat::BorderStyle_None, nullptr},
    };
    for (const Case& c : cases) {
        QTextDocument document;
        QTextTableFormat format;
        format.setBorder(c.width);
        format.setBorderStyle(c.style);
        QTextCursor(&document).insertTable(1, 1, format);
        const QByteArray rtf = rtf::writeDocument(document);
        if (c.rtf) {
            for (const char* side : {"\\clbrdrt", "\\clbrdrl", "\\clbrdrb", "\\clbrdrr"})
                EXPECT_TRUE(rtf.contains(QByteArray(side) + c.rtf)) << side << " of " << c.rtf;
        } else {
            EXPECT_FALSE(rtf.contains("\\clbrdr")) << c.width << " " << c.style;
        }
    }
}

// The fallback table must agree with the code page itself.
TEST(Cp1251, AgreesWithIconvForEveryByte)
{
    rtf::CodePageDecoder decoder;
    for (int byte = 0x20; byte <= 0xFF; ++byte) {
        const char raw = static_cast<char>(byte);
        QString decoded;
        decoder.decode(rtf::codepage::kCyrillic, QByteArrayView(&raw, 1), decoded);
        ASSERT_EQ(decoded.size(), 1);
        if (decoded.at(0) == QChar::ReplacementCharacter) {
            EXPECT_EQ(byte, 0x98);
            continue;
        }
        EXPECT_EQ(text::windows1251Byte(decoded.at(0).unicode()), static_cast<unsigned char>(byte))
            << "byte " << byte;
    }
    EXPECT_EQ(text::windows1251Byte(u'α'), std::nullopt);
}

}  // namespace
