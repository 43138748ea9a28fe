// The required additional mass and the critical groundwater level, each
// checked against the window's own calculation run on the printed texts.

#include "calc/NumberText.h"
#include "design/DesignAnalysis.h"
#include "design/DesignSentences.h"
#include "design/DesignTexts.h"
#include "tests/design/DesignWells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

// So wide that F outgrows every mass the search tries, though not a larger one.
calc::InputTexts giant()
{
    calc::InputTexts t = calc::testing::defaultTexts();
    t.well[calc::well_row::diameterOuter] = "1E8";
    t.well[calc::well_row::diameterTelescope] = "1E8";
    return t;
}

// So wide that F outgrows the weight of the largest mass a float holds.
calc::InputTexts wider()
{
    calc::InputTexts t = calc::testing::defaultTexts();
    t.well[calc::well_row::diameterOuter] = "1E18";
    t.well[calc::well_row::diameterTelescope] = "1E18";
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
    {"giant", giant(), 3, MassStatus::BeyondSearch, LevelStatus::NoLevel},
    {"wider", wider(), 3, MassStatus::NotHelping, LevelStatus::NoLevel},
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
    if (mass.status == MassStatus::BeyondSearch) {
        EXPECT_EQ(requiredMassText(mass), "никакая масса до 1E+16 кг не помогает");
        EXPECT_FALSE(metByTexts(withExtraMass(texts, "1E16")));
        EXPECT_TRUE(metByTexts(withExtraMass(texts, "1E19")));
        return;
    }
    if (mass.status == MassStatus::NotHelping) {
        EXPECT_EQ(requiredMassText(mass), std::string_view("дополнительная масса не помогает"));
        EXPECT_FALSE(metByTexts(withExtraMass(texts, "3,4028234E+38")));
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
    EXPECT_TRUE(level.uncomputable.empty());
    switch (level.status) {
    case LevelStatus::Found: {
        const std::string printed = criticalLevelText(level);
        EXPECT_TRUE(metByTexts(withLevel(texts, printed))) << printed;
        for (int64_t below = level.millimetres; below <= deepestMillimetre; ++below)
            ASSERT_TRUE(metByTexts(withLevel(texts, decimalText(below, 3)))) << below;
        EXPECT_TRUE(metByTexts(withLevel(texts, deepestFloat)));
        EXPECT_FALSE(metByTexts(withLevel(texts, decimalText(level.millimetres - 1, 3))));
        break;
    }
    case LevelStatus::AnyLevel:
        EXPECT_EQ(criticalLevelText(level), std::string_view("при любом уровне грунтовых вод"));
        for (int64_t millimetres = 0; millimetres <= deepestMillimetre; ++millimetres)
            ASSERT_TRUE(metByTexts(withLevel(texts, decimalText(millimetres, 3)))) << millimetres;
        EXPECT_TRUE(metByTexts(withLevel(texts, deepestFloat)));
        break;
    case LevelStatus::NoLevel:
        EXPECT_EQ(criticalLevelText(level), std::string_view("не выполняется ни при каком уровне грунтовых вод"));
        EXPECT_FALSE(metByTexts(withLevel(texts, deepestFloat)));
        EXPECT_FALSE(metByTexts(withLevel(texts, decimalText(deepestMillimetre, 3))));
        break;
    case LevelStatus::TooTall:
    case LevelStatus::NoAnswer:
        ADD_FAILURE() << "an accepted well of a few metres has an answer";
    }
}

INSTANTIATE_TEST_SUITE_P(Wells, DesignAnswers, ::testing::ValuesIn(kWells),
                         [](const auto& info) { return std::string(info.param.name); });

// Wells the check cannot compute at one level or one mass: the answers step
// over it and name it, and the plain check keeps its own error there.
calc::InputTexts coneOfHeightZero()
{
    // W216 of an outside sweep, in the columns of the batch checker.
    calc::InputTexts t = calc::testing::defaultTexts();
    t.well = {"247,7", "100,4", "114,7", "0,40", "0,93", "0,00", "0,43", "0,90", "0,70"};
    t.wellHeight = "3,988";
    t.waterLevel = "0";
    return withExtraMass(t, "486");
}

// The additional mass found by a search over the floats for
// F = G_k + G_гр exactly at 1,567 m.
calc::InputTexts balancedAtOneMillimetre()
{
    return withExtraMass(withLevel(calc::testing::defaultTexts(), "0,2"), "1,9557709");
}

// Without friction, with a mass of whole tenths that makes F = G_k + G_гр.
calc::InputTexts balancedByTheMassFound()
{
    calc::InputTexts t = withLevel(frictionless(), "0,7");
    t.well[calc::well_row::diameterOuter] = "2,33";
    return t;
}

enum class Plain { Met, NotMet, Fault };

Plain plainCheck(const calc::InputTexts& texts)
{
    calc::FlotationCase c;
    try {
        calc::runCalculation(c, texts);
    } catch (const calc::FloatingPointError&) {
        return Plain::Fault;
    }
    return calc::decideVerdict(c).met ? Plain::Met : Plain::NotMet;
}

TEST(DesignAnswersUncomputable, StepOverTheLevelAndNameIt)
{
    struct Case {
        const char* name;
        calc::InputTexts texts;
        const char* sentence;
        const char* level;  // where the check cannot be computed
        std::array<const char*, 2> beside;  // the millimetres either side
    };
    const Case cases[]{
        {"coneOfHeightZero", coneOfHeightZero(),
         "Условие выполняется при любом уровне грунтовых вод (не рассчитывается при H0 = 0,430 м: "
         "высота конуса равна нулю).",
         "0,43", {"0,429", "0,431"}},
        {"balancedAtOneMillimetre", balancedAtOneMillimetre(),
         "Критический уровень грунтовых вод H0кр = 0,001 м: условие выполняется при уровне на "
         "этой глубине и ниже, при уровне выше — не выполняется (не рассчитывается при H0 = "
         "1,567 м: выталкивающая сила равна весу колодца и грунта).",
         "1,567", {"1,566", "1,568"}},
    };
    for (const Case& c : cases) {
        const DesignAnalysis a = analyseDesign(c.texts);
        EXPECT_EQ(criticalLevelSentence(a.level), c.sentence) << c.name;
        EXPECT_EQ(plainCheck(withLevel(c.texts, c.level)), Plain::Fault) << c.name;
        for (const char* beside : c.beside)
            EXPECT_EQ(plainCheck(withLevel(c.texts, beside)), Plain::Met) << c.name << " " << beside;
        // The chart leaves a gap there.
        const auto point = std::find_if(a.chart.points.begin(), a.chart.points.end(),
                                        [&c](const ChartPoint& p) {
                                            return p.waterLevel == calc::parseStoredNumber(c.level);
                                        });
        ASSERT_NE(point, a.chart.points.end()) << c.name;
        EXPECT_TRUE(point->errored) << c.name;
        // Entered at that very level the well has the same answers; only its
        // own check cannot be computed.
        const DesignAnalysis atLevel = analyseDesign(withLevel(c.texts, c.level));
        ASSERT_TRUE(atLevel.accepted) << c.name;
        EXPECT_EQ(atLevel.entered.outcome, Evaluation::Outcome::Fault) << c.name;
        EXPECT_EQ(criticalLevelSentence(atLevel.level), c.sentence) << c.name;
        EXPECT_EQ(atLevel.sensitivity.size(), 7u) << c.name;
    }
}

TEST(DesignAnswersUncomputable, AMassWhereZeroIsDividedByZeroIsNoFailure)
{
    const calc::InputTexts texts = balancedByTheMassFound();
    const RequiredMass mass = analyseDesign(texts).mass;
    EXPECT_EQ(requiredMassSentence(mass),
              "Требуемая дополнительная масса mдоп = 2988,2 кг: при массе на 0,1 кг меньше "
              "условие не выполняется (не рассчитывается при mдоп = 2988,2 кг: выталкивающая "
              "сила равна весу колодца и грунта).");
    EXPECT_EQ(plainCheck(withExtraMass(texts, "2988,1")), Plain::NotMet);
    EXPECT_EQ(plainCheck(withExtraMass(texts, "2988,2")), Plain::Fault);
    EXPECT_EQ(plainCheck(withExtraMass(texts, "2988,3")), Plain::Met);
}

// However tall the well, the level is found with a bounded number of runs of
// the calculation, never one per millimetre; beyond 10^15 m it is not sought.
TEST(DesignAnswersTall, TakeABoundedNumberOfRuns)
{
    for (const char* height : {"1000", "100000", "10000000", "1E12"}) {
        calc::InputTexts texts = calc::testing::defaultTexts();
        texts.wellHeight = height;
        const DesignAnalysis a = analyseDesign(texts);
        ASSERT_TRUE(a.accepted) << height;
        EXPECT_EQ(criticalLevelText(a.level), std::string_view("при любом уровне грунтовых вод")) << height;
        EXPECT_LT(a.level.evaluations, 500) << height;
        EXPECT_FALSE(a.level.cutShort) << height;
        EXPECT_LT(a.chart.points.size(), 310u) << height;
    }
    calc::InputTexts tallest = calc::testing::defaultTexts();
    tallest.wellHeight = "2E15";
    const DesignAnalysis a = analyseDesign(tallest);
    ASSERT_TRUE(a.accepted);
    EXPECT_EQ(criticalLevelText(a.level), "не ищется: колодец выше 1E+15 м");
    EXPECT_EQ(criticalLevelSentence(a.level),
              "Критический уровень грунтовых вод: не ищется: колодец выше 1E+15 м.");
}

calc::InputTexts ringsOfNoHeight()
{
    calc::InputTexts t = calc::testing::defaultTexts();
    t.well = {"33,9", "9,5", "1", "0,5", "0", "0,08", "0,3", "0,63", "0,5"};
    return t;
}

// Refused inputs have no answer, and the texts say so in words.
TEST(DesignAnswersRefused, EveryAnswerSaysSo)
{
    for (const calc::InputTexts& texts :
         {withLevel(calc::testing::defaultTexts(), "2"),     // at the bottom: too deep
          withLevel(calc::testing::defaultTexts(), "-0,1"),  // above the ground
          withLevel(calc::testing::defaultTexts(), "1,5x"),  // not a number
          withExtraMass(calc::testing::defaultTexts(), "-5"),
          ringsOfNoHeight()}) {  // a division by zero at every level
        const DesignAnalysis a = analyseDesign(texts);
        EXPECT_FALSE(a.accepted);
        EXPECT_FALSE(a.refusal.empty());
        EXPECT_EQ(requiredMassText(a.mass), std::string_view("нет ответа: исходные данные не приняты"));
        EXPECT_EQ(concreteMassText(a.mass), std::string_view("нет ответа: исходные данные не приняты"));
        EXPECT_EQ(criticalLevelText(a.level), std::string_view("нет ответа: исходные данные не приняты"));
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
                           Row{1060, 2400, 1818}, Row{3, 2000, 6}, Row{1, 1100, 11}}) {
        EXPECT_EQ(concreteBallastTenths(row.tenths, row.density), row.concrete)
            << row.tenths << " at " << row.density;
    }
    for (double density : {1000.0, 1099.9, 25000.1, 1e308})
        EXPECT_THROW(concreteBallastTenths(10, density), std::invalid_argument) << density;
    EXPECT_THROW(analyseDesign(calc::testing::defaultTexts(), DesignOptions{900}),
                 std::invalid_argument);
    // The largest mass searched at the lightest ballast stays a positive count.
    EXPECT_EQ(concreteBallastTenths(kLargestSearchedTenths, 1100), 11 * kLargestSearchedTenths);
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
