// The required additional mass and the critical groundwater level, each
// checked against the window's own calculation run on the printed texts.

#include "calc/NumberText.h"
#include "design/DesignAnalysis.h"
#include "design/DesignTexts.h"
#include "tests/design/DesignWells.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace design;
using namespace design::testing;

namespace {

using MassStatus = RequiredMass::Status;
using LevelStatus = CriticalLevel::Status;

struct WellCase {
    const char* name;
    calc::InputTexts texts;
    int waterZone;  // of the entered level
    MassStatus mass;
    LevelStatus level;
};

void PrintTo(const WellCase& well, std::ostream* os) { *os << well.name; }

calc::InputTexts safeToTheSurface()
{
    calc::InputTexts t = calc::testing::defaultTexts();
    t.wellHeight = "6";
    t.waterLevel = "0,2";
    return t;
}

// So wide that F outgrows any weight the bracketing tries.
calc::InputTexts giant()
{
    calc::InputTexts t = calc::testing::defaultTexts();
    t.well[calc::well_row::diameterOuter] = "1E8";
    t.well[calc::well_row::diameterTelescope] = "1E8";
    return t;
}

const WellCase kWells[]{
    {"telescope", weakSoil("0,2"), 1, MassStatus::Found, LevelStatus::Found},
    {"cone", weakSoil("0,35"), 2, MassStatus::Found, LevelStatus::Found},
    {"cylinder", calc::testing::defaultTexts(), 3, MassStatus::Found, LevelStatus::Found},
    {"frictionless", frictionless(), 3, MassStatus::Found, LevelStatus::Found},
    {"extraMassEnough", withExtraMass(weakSoil("0,35"), "200"), 2, MassStatus::Found,
     LevelStatus::Found},
    {"wider800", calc::testing::well800(weakSoil("0,8")), 3, MassStatus::Found, LevelStatus::Found},
    {"weightless", weightless(), 3, MassStatus::Found, LevelStatus::NoLevel},
    {"safeToTheSurface", safeToTheSurface(), 1, MassStatus::Found, LevelStatus::AnyLevel},
    {"giant", giant(), 3, MassStatus::NotHelping, LevelStatus::NoLevel},
};

class DesignAnswers : public ::testing::TestWithParam<WellCase> {};

TEST_P(DesignAnswers, StatusesAndZone)
{
    const DesignAnalysis a = analyseDesign(GetParam().texts);
    ASSERT_TRUE(a.accepted) << a.refusal;
    EXPECT_EQ(a.entered.waterZone, GetParam().waterZone);
    EXPECT_EQ(a.mass.status, GetParam().mass);
    EXPECT_EQ(a.level.status, GetParam().level);
}

TEST_P(DesignAnswers, RequiredMassFlipsTheVerdictExactlyThere)
{
    const calc::InputTexts& texts = GetParam().texts;
    const RequiredMass mass = analyseDesign(texts).mass;
    if (mass.status == MassStatus::NotHelping) {
        EXPECT_EQ(requiredMassText(mass), kMassNotHelpingText);
        EXPECT_FALSE(metByTexts(withExtraMass(texts, "4E17")));
        return;
    }
    ASSERT_EQ(mass.status, MassStatus::Found);
    const std::string printed = requiredMassText(mass);
    EXPECT_TRUE(metByTexts(withExtraMass(texts, printed))) << printed;
    if (mass.tenths > 0) {
        const std::string lighter = decimalText(mass.tenths - 1, 1);
        EXPECT_FALSE(metByTexts(withExtraMass(texts, lighter))) << lighter;
        calc::InputTexts without = texts;
        without.extraMassOn = false;
        EXPECT_FALSE(metByTexts(without));
    } else {
        EXPECT_EQ(printed, "0,0");
        calc::InputTexts without = texts;
        without.extraMassOn = false;
        EXPECT_TRUE(metByTexts(without));
    }
}

TEST_P(DesignAnswers, CriticalLevelHoldsBelowAndFailsAbove)
{
    const calc::InputTexts& texts = GetParam().texts;
    const CriticalLevel level = analyseDesign(texts).level;
    const double height = std::stod(GetParam().texts.wellHeight);
    const auto deepestMillimetre = static_cast<int64_t>(std::ceil(height * 1000)) - 1;
    const std::string deepestFloat =
        calc::shortestNumberText(std::nextafter(static_cast<float>(height), 0.0f));
    switch (level.status) {
    case LevelStatus::Found: {
        const std::string printed = criticalLevelText(level);
        EXPECT_TRUE(metByTexts(withLevel(texts, printed))) << printed;
        for (int part = 1; part <= 5; ++part) {
            const int64_t below =
                level.millimetres + (deepestMillimetre - level.millimetres) * part / 6;
            EXPECT_TRUE(metByTexts(withLevel(texts, decimalText(below, 3)))) << below;
        }
        EXPECT_TRUE(metByTexts(withLevel(texts, decimalText(deepestMillimetre, 3))));
        EXPECT_TRUE(metByTexts(withLevel(texts, deepestFloat)));
        EXPECT_TRUE(metByTexts(withLevel(texts, calc::shortestNumberText(level.crossing))));
        const float stepAbove = std::nextafter(level.crossing, 0.0f);
        EXPECT_FALSE(metByTexts(withLevel(texts, calc::shortestNumberText(stepAbove))));
        EXPECT_FALSE(metByTexts(withLevel(texts, decimalText(level.millimetres - 1, 3))));
        break;
    }
    case LevelStatus::AnyLevel:
        EXPECT_EQ(criticalLevelText(level), kAnyLevelText);
        for (const char* shallow : {"0", "0,001", "0,3", "0,38"})
            EXPECT_TRUE(metByTexts(withLevel(texts, shallow))) << shallow;
        EXPECT_TRUE(metByTexts(withLevel(texts, deepestFloat)));
        break;
    case LevelStatus::NoLevel:
        EXPECT_EQ(criticalLevelText(level), kNoLevelText);
        EXPECT_FALSE(metByTexts(withLevel(texts, deepestFloat)));
        EXPECT_FALSE(metByTexts(withLevel(texts, decimalText(deepestMillimetre, 3))));
        break;
    case LevelStatus::NoAnswer:
        ADD_FAILURE() << "an accepted well has an answer";
    }
}

INSTANTIATE_TEST_SUITE_P(Wells, DesignAnswers, ::testing::ValuesIn(kWells),
                         [](const auto& info) { return std::string(info.param.name); });

// Refused inputs have no answer, and the texts say so in words.
TEST(DesignAnswersRefused, EveryAnswerSaysSo)
{
    for (const calc::InputTexts& texts :
         {withLevel(calc::testing::defaultTexts(), "2"),     // at the bottom: too deep
          withLevel(calc::testing::defaultTexts(), "-0,1"),  // above the ground
          withLevel(calc::testing::defaultTexts(), "1,5x"),  // not a number
          withExtraMass(calc::testing::defaultTexts(), "-5")}) {
        const DesignAnalysis a = analyseDesign(texts);
        EXPECT_FALSE(a.accepted);
        EXPECT_FALSE(a.refusal.empty());
        EXPECT_EQ(requiredMassText(a.mass), kNoAnswerText);
        EXPECT_EQ(concreteMassText(a.mass), kNoAnswerText);
        EXPECT_EQ(criticalLevelText(a.level), kNoAnswerText);
        EXPECT_TRUE(a.chart.points.empty());
        EXPECT_TRUE(a.sensitivity.empty());
    }
}

// The concrete ballast: the mass found over 1 − ρ_в/ρ_б, rounded up to 0,1 kg,
// a whole quotient left as it is.
TEST(ConcreteBallast, RoundsUpTheSubmergedEquivalent)
{
    struct Row {
        int64_t tenths;
        double density;
        int64_t concrete;
    };
    for (const Row& row : {Row{0, 2400, 0}, Row{7, 2400, 12}, Row{10, 2400, 18},
                           Row{1060, 2400, 1818}, Row{3, 2000, 6}, Row{1, 1001, 1001}}) {
        EXPECT_EQ(concreteBallastTenths(row.tenths, row.density), row.concrete)
            << row.tenths << " at " << row.density;
    }
    EXPECT_THROW(concreteBallastTenths(10, 1000), std::invalid_argument);
    EXPECT_THROW(analyseDesign(calc::testing::defaultTexts(), DesignOptions{900}),
                 std::invalid_argument);
}

TEST(ConcreteBallast, FollowsTheMassFound)
{
    const RequiredMass mass = analyseDesign(weakSoil("0,35")).mass;
    ASSERT_EQ(mass.status, MassStatus::Found);
    EXPECT_EQ(mass.concreteTenths, concreteBallastTenths(mass.tenths, kConcreteDensity));
    const RequiredMass heavier = analyseDesign(weakSoil("0,35"), DesignOptions{3000}).mass;
    EXPECT_EQ(heavier.tenths, mass.tenths);
    EXPECT_LT(heavier.concreteTenths, mass.concreteTenths);
}

}  // namespace
