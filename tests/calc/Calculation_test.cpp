/*
 * Pins down what runCalculation accepts, refuses or throws, and what it leaves in the caller's
 * record each time. The tests spoil a few of the default texts and run them into a fresh record or
 * into one already filled by a good run. A refused check comes back as a status with a message,
 * while text that cannot be converted is thrown as ConversionError. Records are compared member by
 * member through the field tables.
 */
#include "calc/CalcErrors.h"
#include "calc/Calculation.h"
#include "calc/FlotationCaseFields.h"
#include "tests/support/CalcFixtures.h"

#include <gtest/gtest.h>

#include <string>

using namespace calc;
using namespace calc::testing;

namespace {

// Lists the members in which two records differ, by name.
std::string differences(const FlotationCase& a, const FlotationCase& b)
{
    // Floats are listed before ints and each name is followed by a space, which is why the
    // expected strings below end in one.
    std::string names;
    for (const auto& f : kFloatFields)
        if (a.*f.member != b.*f.member)
            names += std::string(f.name) + " ";
    for (const auto& f : kIntFields)
        if (a.*f.member != b.*f.member)
            names += std::string(f.name) + " ";
    return names;
}

// Gives a record full of results, so a later run shows which members it clears and which it leaves
// alone. In a fresh record both would read zero.
FlotationCase afterDefaultCalculation()
{
    FlotationCase c;
    runCalculation(c, defaultTexts());
    return c;
}

TEST(FlotationCase, IsZeroAtCreation)
{
    const FlotationCase c;
    for (const auto& f : kFloatFields)
        EXPECT_EQ(c.*f.member, 0.0f) << f.name;
    for (const auto& f : kIntFields)
        EXPECT_EQ(c.*f.member, 0) << f.name;
    // A new member changes the size and fails here. That matters because the loops above and
    // differences() see only members listed in the tables.
    EXPECT_EQ(sizeof(FlotationCase), 41 * 4u);
}

TEST(RunCalculation, DefaultInputsAreAcceptedAndComputed)
{
    FlotationCase c;
    const InputCheckResult check = runCalculation(c, defaultTexts());
    EXPECT_EQ(check.status, kInputsAccepted);
    EXPECT_TRUE(check.message.empty());
    EXPECT_EQ(c.inputStatus, 0);
    EXPECT_EQ(c.waterUnitWeight, 10.0f);
    EXPECT_EQ(c.extraMass, 0.0f);
    EXPECT_EQ(c.waterZone, 3);
}

TEST(RunCalculation, ARefusedCheckChangesOnlyTheLevelsAndTheStatus)
{
    const FlotationCase before = afterDefaultCalculation();
    // The default well is 2 deep, so "2" covers the limit itself: water exactly at the bottom is
    // already refused.
    for (const char* level : {"2", "2,5"}) {
        FlotationCase c = before;
        const InputCheckResult check = runCalculation(c, withWaterLevel(defaultTexts(), level));
        EXPECT_EQ(check.status, kWaterTooDeep);
        EXPECT_EQ(check.message, "Уровень воды слишком глубок ");
        EXPECT_EQ(c.inputStatus, kWaterTooDeep);
        EXPECT_EQ(differences(c, before), "waterLevel inputStatus ") << level;
    }
}

TEST(RunCalculation, AWaterLevelAboveTheGroundIsRefused)
{
    const FlotationCase before = afterDefaultCalculation();
    FlotationCase c = before;
    const InputCheckResult check = runCalculation(c, withWaterLevel(defaultTexts(), "-0,5"));
    EXPECT_EQ(check.status, kWaterAboveGround);
    EXPECT_EQ(c.inputStatus, kWaterAboveGround);
    EXPECT_EQ(differences(c, before), "waterLevel inputStatus ");
}

TEST(RunCalculation, AnEmptyInputWinsOverTheWaterLevel)
{
    // Level 3 in a well 2 deep would be refused too, so this input has two faults and the status
    // shows which one is reported.
    InputTexts t = withWaterLevel(defaultTexts(), "3");
    t.soil[2].clear();
    FlotationCase c;
    const InputCheckResult check = runCalculation(c, t);
    EXPECT_EQ(check.status, kInputEmpty);
    EXPECT_EQ(check.message, "Некорректные исходные данные");
    EXPECT_EQ(c.inputStatus, kInputEmpty);
    EXPECT_EQ(c.waterZone, 0);
}

TEST(RunCalculation, ExtraMassFollowsTheSwitch)
{
    InputTexts t = defaultTexts();
    t.extraMass = "";  // ignored while the switch is off
    FlotationCase off;
    EXPECT_EQ(runCalculation(off, t).status, kInputsAccepted);
    EXPECT_EQ(off.extraMass, 0.0f);

    t.extraMassOn = true;
    FlotationCase empty;
    EXPECT_EQ(runCalculation(empty, t).status, kInputEmpty);

    t.extraMass = "100";
    FlotationCase on;
    EXPECT_EQ(runCalculation(on, t).status, kInputsAccepted);
    EXPECT_EQ(on.extraMass, 100.0f);
    // A mass of 100 adds 100 × 9.8 / 1000 = 0.98 to the weight.
    EXPECT_NEAR(on.wellWeight, off.wellWeight + 0.98f, 1e-5);
}

struct ConversionCase {
    const char* title;
    InputTexts texts;
    const char* badText;
};

class ConversionOrder : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(ConversionOrder, ReportsTheFirstBadTextInReadingOrder)
{
    const ConversionCase& p = GetParam();
    FlotationCase c;
    try {
        runCalculation(c, p.texts);
        FAIL() << p.title;
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.text(), p.badText) << p.title;
    }
    // The status stays 0 because unreadable text is reported by the exception alone, not through
    // the record.
    EXPECT_EQ(c.inputStatus, 0) << p.title;
}

// Replaces the given rows of the well table, as pairs of row and text. The default level and
// height pass the check, so a bad cell gets as far as its conversion.
InputTexts bad(std::initializer_list<std::pair<int, const char*>> wellRows,
               const char* waterLevel = "1,5", const char* height = "2")
{
    InputTexts t = defaultTexts();
    for (auto [row, text] : wellRows)
        t.well[static_cast<size_t>(row)] = text;
    t.waterLevel = waterLevel;
    t.wellHeight = height;
    return t;
}

// Where a case holds two bad texts, the expected one shows which is read first. Reading order is
// not row order: d in row 8 comes before D in row 7, and γ' in soil row 5 before φ in row 1.
INSTANTIATE_TEST_SUITE_P(
    Texts, ConversionOrder,
    ::testing::Values(
        ConversionCase{"D and d both bad: d is read first", bad({{7, "xD"}, {8, "xd"}}), "xd"},
        ConversionCase{"water level before height", bad({}, "abc", "def"), "abc"},
        ConversionCase{"empty water level is a conversion error", bad({}, "", "2"), ""},
        ConversionCase{"empty height is a conversion error", bad({}, "1,5", ""), ""},
        ConversionCase{"a blank cell passes the check, then fails", bad({{0, " "}}), " "},
        ConversionCase{"h_кол before the soil", [] {
                           InputTexts t = bad({{4, "h"}});
                           t.soil[0] = "g";
                           return t;
                       }(),
                       "h"},
        ConversionCase{"γ' before φ", [] {
                           InputTexts t = defaultTexts();
                           t.soil[1] = "phi";
                           t.soil[5] = "gw";
                           return t;
                       }(),
                       "gw"},
        ConversionCase{"extra mass last", [] {
                           InputTexts t = bad({});
                           t.extraMassOn = true;
                           t.extraMass = "кг";
                           return t;
                       }(),
                       "кг"}));

TEST(RunCalculation, AConversionErrorKeepsWhatWasReadAndTheReset)
{
    const FlotationCase before = afterDefaultCalculation();
    FlotationCase c = before;
    InputTexts t = defaultTexts();
    t.soil[2] = "x";  // φ0, read after d, D, h_тел, h_кон, h_кин, h_кол, γ, γ', φ
    // These heights would give a cylinder of 2 − 0.2 − 0.07 = 1.73 instead of the earlier 1.62, so
    // an unchanged heightCylinder proves the formulas did not run.
    t.well = {"1", "2", "3", "0,4", "0,6", "0,07", "0,2", "0,8", "0,6"};
    EXPECT_THROW(runCalculation(c, t), ConversionError);
    EXPECT_EQ(c.diameterTelescope, 0.6f);
    EXPECT_EQ(c.heightRing, 0.6f);
    EXPECT_EQ(c.frictionInner, 40.0f);
    EXPECT_EQ(c.frictionOuter, 0.0f);     // zeroed, then its conversion failed
    EXPECT_EQ(c.massKineta, 0.0f);        // zeroed, not reached
    EXPECT_EQ(c.stabilityFactor, 0.0f);   // zeroed
    EXPECT_EQ(c.heightCylinder, before.heightCylinder);  // only recomputed later
    EXPECT_EQ(c.ringCount, before.ringCount);
    EXPECT_EQ(c.waterZone, 0);
}

}  // namespace
