#include "design/DesignTexts.h"

#include <gtest/gtest.h>

using namespace design;

namespace {

TEST(DesignTexts, DecimalTextIsTheExactCountWithTheComma)
{
    struct Row {
        int64_t units;
        int decimals;
        const char* text;
    };
    for (const Row& row : {Row{0, 1, "0,0"}, Row{7, 1, "0,7"}, Row{1234, 1, "123,4"},
                           Row{5, 3, "0,005"}, Row{1574, 3, "1,574"}, Row{20000, 3, "20,000"},
                           Row{123456789012, 1, "12345678901,2"}, Row{-15, 1, "-1,5"},
                           Row{42, 0, "42"}})
        EXPECT_EQ(decimalText(row.units, row.decimals), row.text);
}

// Every status has its own text, and only a found value is a number.
TEST(DesignTexts, AnswersWithoutANumberAreWords)
{
    RequiredMass mass;
    mass.status = RequiredMass::Status::Found;
    mass.tenths = 1060;
    mass.concreteTenths = 1818;
    EXPECT_EQ(requiredMassText(mass), "106,0");
    EXPECT_EQ(concreteMassText(mass), "181,8");
    mass.status = RequiredMass::Status::NotHelping;
    EXPECT_EQ(requiredMassText(mass), kMassNotHelpingText);
    EXPECT_EQ(concreteMassText(mass), kMassNotHelpingText);
    mass.status = RequiredMass::Status::NoAnswer;
    EXPECT_EQ(requiredMassText(mass), kNoAnswerText);

    CriticalLevel level;
    level.millimetres = 578;
    const std::pair<CriticalLevel::Status, std::string_view> levels[]{
        {CriticalLevel::Status::Found, "0,578"},
        {CriticalLevel::Status::AnyLevel, kAnyLevelText},
        {CriticalLevel::Status::NoLevel, kNoLevelText},
        {CriticalLevel::Status::NoAnswer, kNoAnswerText}};
    for (const auto& [status, text] : levels) {
        level.status = status;
        EXPECT_EQ(criticalLevelText(level), text);
    }

    EXPECT_EQ(sensitivityFactorText(SensitivityCase{38, true, 35.7417183f, true}), "35,74");
    EXPECT_EQ(sensitivityFactorText(SensitivityCase{-2, false, 0, false}), kNotComputedText);
}

}  // namespace
