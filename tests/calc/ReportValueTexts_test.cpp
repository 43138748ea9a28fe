#include "calc/Calculation.h"
#include "calc/ReportValueTexts.h"
#include "tests/support/CalcFixtures.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace calc;
using namespace calc::testing;

namespace {

ReportValueTexts formatted(const InputTexts& inputs, char separator = kDecimalComma)
{
    FlotationCase c;
    runCalculation(c, inputs);
    ReportValueTexts texts;
    texts.FormatReportValues(c, separator);
    return texts;
}

TEST(ReportValueTexts, DefaultCaseAsTheReportPrintsIt)
{
    const std::map<std::string_view, std::string> expected{
        {"unitWeight", "18,00"},       {"frictionInner", "40"},
        {"frictionOuter", "22"},       {"frictionInnerGw", "25"},
        {"frictionOuterGw", "20"},     {"unitWeightGw", "12,00"},
        {"massKineta", "33,90"},       {"massRing", "9,50"},
        {"massCone", "1,00"},          {"heightKineta", "0,50"},
        {"heightRing", "0,50"},        {"heightCone", "0,08"},
        {"heightTelescope", "0,30"},   {"diameterOuter", "0,63"},
        {"diameterTelescope", "0,50"}, {"wellHeight", "2,00"},
        {"waterLevel", "1,50"},        {"frictionForce1", "0,469"},
        {"frictionForce2", "3,295"},   {"frictionForce3", "4,386"},
        {"zoneHeight1", "0,38"},       {"zoneHeight2", "1,12"},
        {"zoneHeight3", "0,50"},       {"heightCylinder", "1,62"},
        {"reducedHeight", "2,250"},    {"frictionForce", "8,150"},
        {"coneDiameterAtWater", "0,000"}, {"soilWeight", "0,709"},
        {"buoyancyForce", "1,559"},    {"wellWeight", "0,621"},
        {"stabilityFactor", "35,74"},  {"ringCount", "3"},
        {"extraMass", "0,00"},         {"earthPressureCoef", "0,217"},
        {"earthPressureCoefGw", "0,406"},
    };
    const ReportValueTexts texts = formatted(defaultTexts());
    ASSERT_EQ(expected.size(), kReportValues.size());
    for (const ReportValue& v : kReportValues)
        EXPECT_EQ(texts.ValueText(v.member), expected.at(v.name)) << v.name;
}

TEST(ReportValueTexts, WaterInTheConeAndADecimalPoint)
{
    const ReportValueTexts texts = formatted(withWaterLevel(defaultTexts(), "0,35"), '.');
    EXPECT_EQ(texts.ValueText(&FlotationCase::coneDiameterAtWater), "0.581");
    EXPECT_EQ(texts.ValueText(&FlotationCase::buoyancyForce), "5.136");
    EXPECT_EQ(texts.ValueText(&FlotationCase::stabilityFactor), "2.16");
}

TEST(ReportValueTexts, CoversThirtyFiveDistinctMembersOnly)
{
    std::set<std::string_view> names;
    for (const ReportValue& v : kReportValues)
        names.insert(v.name);
    EXPECT_EQ(names.size(), 35u);
    ReportValueTexts texts;
    EXPECT_EQ(texts.ValueText(&FlotationCase::unitWeight), "");  // before the first build
    texts.FormatReportValues(FlotationCase{});
    EXPECT_EQ(texts.ValueText(&FlotationCase::waterUnitWeight), "");  // never printed
    EXPECT_EQ(reportDecimals(&FlotationCase::waterUnitWeight), -1);
    EXPECT_EQ(reportDecimals(&FlotationCase::ringCount), 0);
}

TEST(ReportValueTexts, GeneralTextOfPi)
{
    EXPECT_EQ(GeneralNumberText(3.14), "3,14");
    EXPECT_EQ(GeneralNumberText(3.14, '.'), "3.14");
}

}  // namespace
