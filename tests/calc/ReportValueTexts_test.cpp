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

// An input is printed with at least the decimals it was typed with, and as
// the number typed; what the calculation gives keeps its own decimals.
struct TypedCase {
    const char* name;
    float FlotationCase::*member;
    void (*type)(InputTexts&, const char*);
    const char* typed;
    const char* printed;
};

void PrintTo(const TypedCase& typedCase, std::ostream* os) { *os << typedCase.name; }

void soil(InputTexts& t, int row, const char* text) { t.soil[static_cast<size_t>(row)] = text; }

class TypedInputs : public ::testing::TestWithParam<TypedCase> {};

TEST_P(TypedInputs, ArePrintedAsTyped)
{
    const TypedCase& p = GetParam();
    InputTexts typed = defaultTexts();
    p.type(typed, p.typed);
    FlotationCase c;
    ASSERT_EQ(runCalculation(c, typed).status, kInputsAccepted);
    ReportValueTexts texts;
    texts.FormatReportValues(c, typed);
    EXPECT_EQ(texts.ValueText(p.member), p.printed);

    // Every other input of the usual decimals, and every computed value, as
    // without the typed texts.
    ReportValueTexts plain;
    plain.FormatReportValues(c);
    for (const ReportValue& v : kReportValues) {
        if (v.member != p.member) {
            EXPECT_EQ(texts.ValueText(v.member), plain.ValueText(v.member)) << v.name;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, TypedInputs,
    ::testing::Values(
        TypedCase{"AngleWithAHalf", &FlotationCase::frictionInner,
                  [](InputTexts& t, const char* x) { soil(t, soil_row::frictionInner, x); }, "32,5",
                  "32,5"},
        TypedCase{"AngleWithATenth", &FlotationCase::frictionOuter,
                  [](InputTexts& t, const char* x) { soil(t, soil_row::frictionOuter, x); }, "25,4",
                  "25,4"},
        TypedCase{"AngleUnderWater", &FlotationCase::frictionOuterGw,
                  [](InputTexts& t, const char* x) { soil(t, soil_row::frictionOuterGw, x); },
                  "20,5", "20,5"},
        TypedCase{"WholeAngle", &FlotationCase::frictionInnerGw,
                  [](InputTexts& t, const char* x) { soil(t, soil_row::frictionInnerGw, x); },
                  "25", "25"},
        TypedCase{"UnitWeightOfThreeDecimals", &FlotationCase::unitWeightGw,
                  [](InputTexts& t, const char* x) { soil(t, soil_row::unitWeightGw, x); },
                  "9,125", "9,125"},
        TypedCase{"UnitWeightWithAPoint", &FlotationCase::unitWeight,
                  [](InputTexts& t, const char* x) { soil(t, soil_row::unitWeight, x); },
                  "17.875", "17,875"},
        TypedCase{"HeightOfThreeDecimals", &FlotationCase::wellHeight,
                  [](InputTexts& t, const char* x) { t.wellHeight = x; }, "2,345", "2,345"},
        TypedCase{"LevelOfThreeDecimals", &FlotationCase::waterLevel,
                  [](InputTexts& t, const char* x) { t.waterLevel = x; }, "1,005", "1,005"},
        TypedCase{"LevelOfFewerDecimals", &FlotationCase::waterLevel,
                  [](InputTexts& t, const char* x) { t.waterLevel = x; }, "1,5", "1,50"},
        TypedCase{"ExtraMassOfThreeDecimals", &FlotationCase::extraMass,
                  [](InputTexts& t, const char* x) {
                      t.extraMassOn = true;
                      t.extraMass = x;
                  },
                  "12,345", "12,345"},
        // Five significant digits would say 1005,10.
        TypedCase{"MassOfSixDigits", &FlotationCase::massKineta,
                  [](InputTexts& t, const char* x) { t.well[well_row::massKineta] = x; },
                  "1005,12", "1005,12"},
        TypedCase{"MassWithAnExponent", &FlotationCase::massKineta,
                  [](InputTexts& t, const char* x) { t.well[well_row::massKineta] = x; },
                  "3,39E1", "33,90"}),
    [](const auto& info) { return std::string(info.param.name); });

// The extra mass typed while its switch is off is no input of the check.
TEST(ReportValueTexts, AnExtraMassSwitchedOffIsNotTyped)
{
    InputTexts typed = defaultTexts();
    typed.extraMass = "12,345";
    FlotationCase c;
    runCalculation(c, typed);
    ReportValueTexts texts;
    texts.FormatReportValues(c, typed);
    EXPECT_EQ(texts.ValueText(&FlotationCase::extraMass), "0,00");
}

TEST(ReportValueTexts, GeneralTextOfPi)
{
    EXPECT_EQ(GeneralNumberText(3.14), "3,14");
    EXPECT_EQ(GeneralNumberText(3.14, '.'), "3.14");
}

}  // namespace
