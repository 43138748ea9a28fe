/*
 * Checks the lookup of RTF control words by exact name, and how a found word turns its optional
 * number into an argument.
 */
#include "report/rtf/ControlWords.h"

#include <gtest/gtest.h>

namespace {

TEST(ControlWords, FindsEveryWordOfTheTableAndNoOther)
{
    for (const char* known : {"ansi", "ansicpg", "b", "blue", "cell", "f", "fs", "par", "pard",
                              "plain", "u", "uc", "ul", "ulwave", "xe"}) {
        const rtf::detail::ControlWord* word = rtf::detail::findControlWord(known);
        ASSERT_NE(word, nullptr) << known;
        EXPECT_EQ(word->name, known);
    }
    // Near misses: a word cut short, one letter too many, the wrong case. Each must give null, not
    // a neighbouring entry.
    for (const char* unknown : {"", "a", "ansicp", "bb", "B", "Par", "zz", "ulwavex", "{"})
        EXPECT_EQ(rtf::detail::findControlWord(unknown), nullptr) << unknown;
}

TEST(ControlWords, ParameterRules)
{
    using rtf::detail::findControlWord;
    EXPECT_EQ(findControlWord("b")->argument(false, 0), 1);  // \b
    EXPECT_EQ(findControlWord("b")->argument(true, 0), 0);   // \b0
    EXPECT_EQ(findControlWord("b")->argument(true, 5), 1);
    // fs counts half-points, so its default of 24 is 12 pt.
    EXPECT_EQ(findControlWord("fs")->argument(false, 0), 24);
    EXPECT_EQ(findControlWord("fs")->argument(true, 17), 17);
    // A word that stands for a character ignores its number.
    EXPECT_EQ(findControlWord("emdash")->argument(true, 3), 0x2014);
}

}  // namespace
