/*
 * Reads project cards from texts of "key = value" lines, writes one back, and checks how bad lines
 * are refused. The sample card is the shared expected value: the text built here, both fixture
 * files and the round trip must all give it, so a change to it has to be made in each of those
 * sources. Refusals arrive as a CardError, whose line number, reason and full message are compared
 * separately.
 */
#include "report/card/CardText.h"
#include "tests/support/SampleCard.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace {

using reportcard::CardError;
using reportcard::ProjectCard;
using reportcard::formatProjectCard;
using reportcard::parseProjectCard;

TEST(CardText, ReadsEveryKeyInAnyOrderWithBlanksCommentsAndWindowsLineEnds)
{
    // One text joins the allowed variations: a byte order mark, both comment signs, a blank line,
    // blanks or a tab around "=", and a last line without an end.
    const std::string text = "\xEF\xBB\xBF# карточка\r\n"
                             "; и так тоже комментарий\r\n"
                             "\r\n"
                             "date=05.24\r\n"
                             "  title =  Расчет колодцев  \r\n"
                             "organization\t= ООО «Водоканалпроект»\r\n"
                             "object = Канализация\r\n"
                             "code = 2024-05-НК.РР\r\n"
                             "stage = Р\r\n"
                             "developer = Иванов\r\n"
                             "checker = Петров\r\n"
                             "norm_control = Сидорова\r\n"
                             "chief_engineer = Кузнецов";
    EXPECT_EQ(parseProjectCard(text), cardtest::sampleCard());
}

// The card as Notepad saves it in UTF-8 or in windows-1251 with Windows
// line ends.
TEST(CardText, ReadsTheSameCardInEitherEncoding)
{
    for (const char* name : {"card_utf8.txt", "card_1251_crlf.txt"}) {
        std::ifstream file(std::string(CARD_FIXTURES_DIR) + "/" + name, std::ios::binary);
        // Binary mode brings the bytes to the parser as stored, with their line ends and encoding
        // untouched.
        const std::string bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        EXPECT_EQ(parseProjectCard(bytes), cardtest::sampleCard()) << name;
    }
}

// Old Macintosh programs end lines with a CR alone.
TEST(CardText, ReadsLinesEndedByACrAlone)
{
    ProjectCard expected;
    expected.title = "Расчет";
    expected.stage = "Р";
    EXPECT_EQ(parseProjectCard("title = Расчет\rstage = Р\r"), expected);
    // All three endings may mix: here two single CRs, the second closing a blank line, come before
    // a CRLF.
    EXPECT_EQ(parseProjectCard("# карточка\r\rtitle = Расчет\r\nstage = Р"), expected);
}

TEST(CardText, AValueMayHoldEqualsSignsOrBeEmptyAndAMissingKeyStaysEmpty)
{
    // The first "=" ends the key and later ones belong to the value, so "code = А=Б" gives "А=Б".
    const ProjectCard card = parseProjectCard("code = А=Б\ntitle =\n");
    EXPECT_EQ(card.code, "А=Б");
    EXPECT_EQ(card.title, "");
    EXPECT_EQ(card.organization, "");
    EXPECT_TRUE(parseProjectCard("").isEmpty());
}

TEST(CardText, WrittenTextReadsBackAsTheSameCard)
{
    EXPECT_EQ(parseProjectCard(formatProjectCard(cardtest::sampleCard())), cardtest::sampleCard());

    ProjectCard broken;
    // Written as it is, the line break would split the value over two lines of the card. After the
    // round trip it is a blank, and the tab and blank at the end are gone.
    broken.title = "Расчет\nколодцев\t ";
    EXPECT_EQ(parseProjectCard(formatProjectCard(broken)).title, "Расчет колодцев");
}

TEST(CardText, ABadLineIsRefusedWithItsNumberAndReason)
{
    struct Case {
        std::string text;
        int line;
        std::string reason;
    };
    const Case cases[] = {
        {"title = А\nзаголовок отчета\n", 2, "ожидается «ключ = значение», а не «заголовок отчета»"},
        {"# x\n\nautor = Иванов\n", 3,
         "неизвестный ключ «autor»; в карточке есть ключи organization, object, code, stage, "
         "title, developer, checker, norm_control, chief_engineer, date, logo"},
        {"= Иванов\n", 1, "нет ключа перед «=»"},
        {"code = 1\ntitle = А\n code = 2\n", 3, "ключ «code» уже задан в строке 1"},
        // A line of a UTF-8 card that is not UTF-8: an overlong "/", a
        // surrogate, a lone continuation byte.
        {"title = Расчет\ncode = \xE0\x80\xAF\n", 2, "текст не в кодировке UTF-8; сохраните карточку в UTF-8"},
        {"\xEF\xBB\xBF" "code = \xED\xA0\x80\n", 1, "текст не в кодировке UTF-8; сохраните карточку в UTF-8"},
        {"title = Расчет\rcode = А\rstage = \x80\r", 3,
         "текст не в кодировке UTF-8; сохраните карточку в UTF-8"},
    };
    for (const Case& c : cases) {
        try {
            parseProjectCard(c.text);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const CardError& error) {
            EXPECT_EQ(error.line(), c.line) << c.text;
            EXPECT_EQ(error.reason(), c.reason);
            // The full message is the line number and the reason joined, for example "строка 1:
            // нет ключа перед «=»".
            EXPECT_EQ(std::string(error.what()),
                      "строка " + std::to_string(c.line) + ": " + c.reason);
        }
    }
}

}  // namespace
