#include "report/rtf/RtfReader.h"

#include "report/rtf/DocumentInfo.h"
#include "report/rtf/PageMargins.h"
#include "tests/report/rtf/RtfTestSupport.h"

#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using rtftest::blockTexts;
using rtftest::firstFamily;
using rtftest::fixture;
using rtftest::formatAt;
using rtftest::positionOf;

struct FixtureCase {
    const char* file;
    QStringList paragraphs;
};

class ReadsFixture : public testing::TestWithParam<FixtureCase> {};

TEST_P(ReadsFixture, GivesTheTextParagraphByParagraph)
{
    QTextDocument document;
    rtf::readDocument(fixture(GetParam().file), document);
    EXPECT_EQ(blockTexts(document), GetParam().paragraphs);
}

const QString kLineBreak(QChar::LineSeparator);

INSTANTIATE_TEST_SUITE_P(
    OfficeShapes, ReadsFixture,
    testing::Values(
        FixtureCase{"cp1251_hex.rtf", {"Проверка колодца", "Уровень грунтовых вод № 1"}},
        FixtureCase{"unicode_escapes.rtf",
                    {"Вода", "№ —д", QString(QChar(0xF0B7)) + QString::fromUtf8("\U0001F600"),
                     "яяend"}},
        FixtureCase{"raw_8bit.rtf", {"Сила выталкивания F"}},
        FixtureCase{"font_table.rtf", {"café йд code"}},
        FixtureCase{"destinations.rtf", {"Before after end", "Shown"}},
        FixtureCase{"picture.rtf", {"Text before picture", "after binary"}},
        FixtureCase{"picture_png.rtf",
                    {QStringLiteral("График: \uFFFC \uFFFC"), QStringLiteral("end")}},
        FixtureCase{"table.rtf",
                    {"Before", "A1\tB1\tC1", "A2\t\tfirst" + kLineBreak + "second", "After"}},
        FixtureCase{"field.rtf", {"See the site now.", "7"}},
        FixtureCase{"word_shape.rtf", {"Расчет колодца", "\u00B7\tВода H0 \u2013 1,2 м"}},
        FixtureCase{"extra_brace.rtf", {"bold still here"}},
        FixtureCase{"early_end.rtf", {"first", "second third"}},
        FixtureCase{"formats.rtf",
                    {"Title", "plain italic under none gone redmarked x2y3",
                     "right" + kLineBreak + "same\ttabbed", "next page", ""}}),
    [](const testing::TestParamInfo<FixtureCase>& info) {
        return QString::fromLatin1(info.param.file).section('.', 0, 0).toStdString();
    });

// The information group is not text: its title, subject, author and company
// are taken beside it, in the document's code page, and its other entries
// passed over. Reading another file takes the information of that one.
TEST(RtfReader, TakesTheDocumentInformationBesideTheText)
{
    QTextDocument document;
    rtf::readDocument(fixture("destinations.rtf"), document);
    EXPECT_EQ(rtf::documentInfo(document),
              (rtf::DocumentInfo{QStringLiteral("Hidden title"), {}, QStringLiteral("Somebody"), {}}));

    rtf::readDocument("{\\rtf1\\ansi\\ansicpg1251{\\info{\\subject \\'ca\\'e0\\'ed\\'e0\\'eb}"
                      "{\\company \\u1054?\\u1054?\\u1054?}{\\operator x}{\\creatim\\yr2024}}"
                      "Text\\par}",
                      document);
    EXPECT_EQ(rtf::documentInfo(document),
              (rtf::DocumentInfo{{}, QStringLiteral("Канал"), {}, QStringLiteral("ООО")}));
    EXPECT_EQ(document.toPlainText(), QStringLiteral("Text"));
}

// The document's default font is the one the RTF names (\deff), not the
// system's, so that it is written back the same on every system.
TEST(RtfReader, TheDefaultFontIsTheOneTheRtfNames)
{
    QTextDocument document;
    rtf::readDocument("{\\rtf1\\ansi\\deff1{\\fonttbl{\\f0 Courier New;}{\\f1 Arial;}} x}", document);
    EXPECT_EQ(document.defaultFont().families().value(0), "Arial");
}

TEST(RtfReader, ParagraphMarksMakeBlocksAndTheLastMarkAddsNone)
{
    struct Case {
        const char* rtf;
        QStringList paragraphs;
    };
    const Case cases[] = {
        {R"({\rtf1 a\par b\par})", {"a", "b"}},
        {R"({\rtf1 a\par b})", {"a", "b"}},
        {R"({\rtf1 a\par\par})", {"a", ""}},
        {R"({\rtf1 \par})", {""}},
        {R"({\rtf1 })", {""}},
        {"{\\rtf1 a\\\nb}", {"a", "b"}},  // \ before a line break is \par
        {R"({\rtf1 a\page b})", {"a", "b"}},
        {R"({\rtf1 a\line b\tab c})", {"a\u2028b\tc"}},
        {R"({\rtf1 \{x\} \\ y\~z\-w\_v})", {"{x} \\ y\u00A0z\u00ADw\u2011v"}},
        {R"({\rtf1 \emdash\endash\lquote\rquote\ldblquote\rdblquote\bullet})",
         {"\u2014\u2013\u2018\u2019\u201C\u201D\u2022"}},
        {"{\\rtf1 line\r\nbreaks\rare\nignored}", {"linebreaksareignored"}},
        {R"({\rtf1 \unknownword kept\unknown-12 text})", {"kepttext"}},
        {"{\\rtf1 a} trailing text after the end", {"a trailing text after the end"}},
        {"\xEF\xBB\xBF  {\\rtf1 bom}", {"bom"}},
    };
    for (const Case& c : cases) {
        QTextDocument document;
        rtf::readDocument(QByteArray(c.rtf), document);
        EXPECT_EQ(blockTexts(document), c.paragraphs) << c.rtf;
    }
}

TEST(RtfReader, FontsFollowTheFontTableAndTheDefaultFont)
{
    QTextDocument document;
    rtf::readDocument(fixture("font_table.rtf"), document);
    EXPECT_EQ(firstFamily(formatAt(document, positionOf(document, "caf"))), "Times New Roman Cyr");
    EXPECT_EQ(firstFamily(formatAt(document, positionOf(document, "é"))), "Arial");
    EXPECT_EQ(firstFamily(formatAt(document, positionOf(document, "йд"))), "Times New Roman Cyr");
    EXPECT_EQ(firstFamily(formatAt(document, positionOf(document, "code"))), "Courier New");
}

TEST(RtfReader, FormatsOfAWordDocument)
{
    QTextDocument document;
    rtf::readDocument(fixture("word_shape.rtf"), document);
    const QTextCharFormat title = formatAt(document, positionOf(document, "Расчет"));
    EXPECT_EQ(title.fontWeight(), QFont::Bold);
    EXPECT_EQ(title.fontPointSize(), 14.0);
    EXPECT_EQ(firstFamily(title), "Times New Roman");
    EXPECT_EQ(formatAt(document, positionOf(document, "колодца")).fontWeight(), QFont::Normal);
    EXPECT_EQ(document.begin().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignHCenter);

    const QTextCharFormat water = formatAt(document, positionOf(document, "Вода"));
    EXPECT_EQ(firstFamily(water), "Calibri");
    EXPECT_EQ(water.fontPointSize(), 11.0);  // the document's default size
    EXPECT_EQ(water.foreground().color(), QColor(192, 0, 0));
    EXPECT_EQ(formatAt(document, positionOf(document, "0")).verticalAlignment(),
              QTextCharFormat::AlignSubScript);
    EXPECT_EQ(document.lastBlock().blockFormat().leftMargin(), 48.0);
    EXPECT_EQ(document.lastBlock().blockFormat().textIndent(), -24.0);
    EXPECT_NEAR(rtf::pageMargins(document).left(), 30.0, 0.01);
}

TEST(RtfReader, CharacterFormats)
{
    QTextDocument document;
    rtf::readDocument(fixture("formats.rtf"), document);
    const auto at = [&](const char* text) {
        return formatAt(document, positionOf(document, QString::fromUtf8(text)));
    };

    EXPECT_EQ(at("Title").fontWeight(), QFont::Bold);
    EXPECT_EQ(at("Title").fontPointSize(), 16.0);
    EXPECT_EQ(firstFamily(at("Title")), "Arial");
    EXPECT_EQ(at("plain").fontWeight(), QFont::Normal);
    EXPECT_EQ(at("plain").fontPointSize(), 12.0);
    EXPECT_EQ(firstFamily(at("plain")), "Times New Roman");
    EXPECT_TRUE(at("italic").fontItalic());
    EXPECT_FALSE(at("plain").fontItalic());
    EXPECT_EQ(at("under").underlineStyle(), QTextCharFormat::SingleUnderline);
    EXPECT_EQ(at("none").underlineStyle(), QTextCharFormat::NoUnderline);
    EXPECT_TRUE(at("gone").fontStrikeOut());
    EXPECT_EQ(at("red").foreground().color(), QColor(255, 0, 0));
    EXPECT_EQ(at("plain").foreground().style(), Qt::NoBrush);
    EXPECT_EQ(at("marked").background().color(), QColor(0, 128, 0));
    EXPECT_EQ(at("2").verticalAlignment(), QTextCharFormat::AlignSuperScript);
    EXPECT_EQ(at("3").verticalAlignment(), QTextCharFormat::AlignSubScript);
    EXPECT_EQ(at("y").verticalAlignment(), QTextCharFormat::AlignNormal);
}

TEST(RtfReader, ParagraphFormatsInDocumentUnits)
{
    QTextDocument document;
    rtf::readDocument(fixture("formats.rtf"), document);
    const QTextBlockFormat title = document.findBlockByNumber(0).blockFormat();
    EXPECT_EQ(title.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(title.topMargin(), 16.0);  // 240 twips
    EXPECT_EQ(title.bottomMargin(), 8.0);

    const QTextBlockFormat body = document.findBlockByNumber(1).blockFormat();
    EXPECT_EQ(body.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    EXPECT_EQ(body.leftMargin(), 48.0);
    EXPECT_EQ(body.rightMargin(), 24.0);
    EXPECT_EQ(body.textIndent(), -24.0);

    const QTextBlockFormat right = document.findBlockByNumber(2).blockFormat();
    EXPECT_EQ(right.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(right.lineHeightType(), QTextBlockFormat::ProportionalHeight);
    EXPECT_EQ(right.lineHeight(), 150.0);  // \sl360\slmult1
    EXPECT_EQ(document.findBlockByNumber(3).blockFormat().lineHeightType(),
              QTextBlockFormat::FixedHeight);
    EXPECT_EQ(document.findBlockByNumber(3).blockFormat().lineHeight(), 20.0);  // \sl-300
    EXPECT_EQ(document.findBlockByNumber(3).blockFormat().pageBreakPolicy(),
              QTextFormat::PageBreak_AlwaysBefore);
    // \pard resets the paragraph: the empty last paragraph is left aligned,
    // single spaced.
    EXPECT_EQ(document.findBlockByNumber(4).blockFormat().alignment() & Qt::AlignHorizontal_Mask,
              Qt::AlignLeft);
    EXPECT_FALSE(document.findBlockByNumber(4).blockFormat().hasProperty(QTextFormat::LineHeight));
    EXPECT_EQ(document.findBlockByNumber(4).charFormat().fontPointSize(), 12.0);

    const QMarginsF margins = rtf::pageMargins(document);
    EXPECT_NEAR(margins.left(), 20.0, 0.01);
    EXPECT_NEAR(margins.right(), 15.0, 0.01);
    EXPECT_NEAR(margins.top(), 20.0, 0.01);
}

TEST(RtfReader, FieldResultKeepsItsFormat)
{
    QTextDocument document;
    rtf::readDocument(fixture("field.rtf"), document);
    const QTextCharFormat link = formatAt(document, positionOf(document, "the site"));
    EXPECT_EQ(link.foreground().color(), QColor(0, 0, 255));
    EXPECT_EQ(link.underlineStyle(), QTextCharFormat::SingleUnderline);
    EXPECT_EQ(formatAt(document, positionOf(document, "now")).underlineStyle(),
              QTextCharFormat::NoUnderline);
}

TEST(RtfReader, GroupsRestoreTheFormatOfTheirParent)
{
    QTextDocument document;
    rtf::readDocument(R"({\rtf1 a{\b b{\i c}d}e\b f\plain g})", document);
    const auto bold = [&](const char* c) {
        return formatAt(document, positionOf(document, c)).fontWeight() == QFont::Bold;
    };
    const auto italic = [&](const char* c) {
        return formatAt(document, positionOf(document, c)).fontItalic();
    };
    EXPECT_FALSE(bold("a"));
    EXPECT_TRUE(bold("b"));
    EXPECT_TRUE(bold("c") && italic("c"));
    EXPECT_TRUE(bold("d") && !italic("d"));
    EXPECT_FALSE(bold("e"));
    EXPECT_TRUE(bold("f"));
    EXPECT_FALSE(bold("g"));
}

TEST(RtfReader, ReadingReplacesTheContentAndLeavesTheDocumentUnmodified)
{
    QTextDocument document;
    document.setPlainText("old text\nold line");
    rtf::readDocument(R"({\rtf1 new})", document);
    EXPECT_EQ(blockTexts(document), QStringList{"new"});
    EXPECT_FALSE(document.isModified());
    EXPECT_FALSE(document.isUndoAvailable());
    EXPECT_TRUE(document.isUndoRedoEnabled());
}

TEST(RtfReader, RefusesWhatIsNotRtf)
{
    for (const char* bytes : {"", "plain text", "{\\rtx1 }", "x{\\rtf1 }", "{ \\rtf1}"}) {
        QTextDocument document;
        try {
            rtf::readDocument(QByteArray(bytes), document);
            ADD_FAILURE() << "read " << bytes;
        } catch (const rtf::ReadError& error) {
            EXPECT_EQ(error.failure(), rtf::ReadFailure::NotRtf);
            EXPECT_FALSE(error.reason().isEmpty());
        }
    }
    EXPECT_TRUE(rtf::looksLikeRtf("{\\rtf1\\ansi}"));
    EXPECT_TRUE(rtf::looksLikeRtf("\r\n{\\rtf"));
}

TEST(RtfReader, DeepNestingIsAnErrorAndLeavesTheDocumentEmpty)
{
    QTextDocument document;
    const QByteArray deep =
        "{\\rtf1 text" + QByteArray(100000, '{') + "x" + QByteArray(100000, '}');
    try {
        rtf::readDocument(deep, document);
        ADD_FAILURE() << "read a document nested 100000 deep";
    } catch (const rtf::ReadError& error) {
        EXPECT_EQ(error.failure(), rtf::ReadFailure::NestingTooDeep);
    }
    EXPECT_TRUE(document.isEmpty());

    // Nesting a real document uses is read.
    const QByteArray usual = "{\\rtf1 " + QByteArray(100, '{') + "x" + QByteArray(100, '}') + "}";
    rtf::readDocument(usual, document);
    EXPECT_EQ(blockTexts(document), QStringList{"x"});
}

TEST(RtfReader, HostileNumbersAndWordsAreHarmless)
{
    const QByteArray cases[] = {
        "{\\rtf1 \\fs99999999999999999999 a\\fs-5 b\\f-2147483648 c\\cf77777 d\\highlight-1 e}",
        "{\\rtf1 \\u99999999 a\\u-99999999 b\\uc-3\\u1072 c\\uc2147483647\\u1072 gone}",
        "{\\rtf1 " + QByteArray(5000, 'w') + "123 text}",
        "{\\rtf1 \\bin2147483647 }",
        "{\\rtf1 \\bin-5 x}",
        "{\\rtf1 {\\colortbl\\red999\\green-4\\blue;;}\\cf1 x\\cf2 y}",
        "{\\rtf1 {\\fonttbl{\\f1\\fcharset999\\cpg-1 Odd;}}\\f1\\'e9\\'ff}",
        "{\\rtf1 \\ansicpg0\\'e9\\ansicpg99999\\'e9}",
        "{\\rtf1 \\'\\'\\'zz\\'",
    };
    for (const QByteArray& bytes : cases) {
        QTextDocument document;
        EXPECT_NO_THROW(rtf::readDocument(bytes, document)) << bytes.constData();
    }
}

struct TextCase {
    const char* rtf;
    const char* text;
};

void expectTexts(std::initializer_list<TextCase> cases)
{
    for (const TextCase& c : cases) {
        QTextDocument document;
        rtf::readDocument(QByteArray(c.rtf), document);
        EXPECT_EQ(document.toPlainText(), QString::fromUtf8(c.text)) << c.rtf;
    }
}

TEST(RtfReader, SkipsTheUnicodeFallbackOnlyWithinItsGroup)
{
    expectTexts({
        {R"({\rtf1 \uc1\u1072?b})", "аb"},
        {R"({\rtf1 \uc2\u1072??b})", "аb"},
        {R"({\rtf1 \uc2\u1072\'e0\'e0b})", "аb"},
        {R"({\rtf1 {\uc3\u1072?}b})", "аb"},       // a group end ends the fallback
        {R"({\rtf1 {\uc2 x}\u1072?b})", "xаb"},   // \uc belongs to its group
        {R"({\rtf1 \uc1\u1072\emdash b})", "аb"},  // a control word counts one
        {R"({\rtf1 \uc0\u1072 b})", "аb"},
    });
}

TEST(RtfReader, CodePagesOfDocumentAndFont)
{
    expectTexts({
        {R"({\rtf1\ansi \'e9})", "é"},
        {R"({\rtf1\ansi\ansicpg1251 \'e9})", "й"},
        {R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset0 A;}}\f0\'e9})", "é"},
        {R"({\rtf1\ansi{\fonttbl{\f3\fcharset0 A;}{\f4\cpg1253 B;}}\f4\'e1})", "α"},
        {R"({\rtf1\ansi\ansicpg932 \'82\'a0x})", "あx"},      // two bytes, one character
        {R"({\rtf1\ansi\ansicpg65001 \'d0\'b6})", "ж"},
        {R"({\rtf1\ansi\ansicpg1251 \'98})", "\xEF\xBF\xBD"},  // undefined: U+FFFD
    });
}

}  // namespace
