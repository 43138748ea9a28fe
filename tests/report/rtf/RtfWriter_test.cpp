#include "report/rtf/RtfWriter.h"

#include "report/rtf/CodePageDecoder.h"
#include "report/rtf/Cp1251.h"
#include "report/rtf/PageMargins.h"
#include "tests/report/rtf/RtfTestSupport.h"

#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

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
        EXPECT_EQ(rtf::cp1251Byte(decoded.at(0).unicode()), static_cast<unsigned char>(byte))
            << "byte " << byte;
    }
    EXPECT_EQ(rtf::cp1251Byte(u'α'), std::nullopt);
}

}  // namespace
