#include "calc/CalcErrors.h"
#include "calc/Calculation.h"
#include "tests/support/CalcFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace calc;
using namespace calc::testing;

namespace {

struct ImpossibleWell {
    const char* name;
    std::function<void(InputTexts&)> change;
    Input input;
    const char* message;
};

void PrintTo(const ImpossibleWell& well, std::ostream* os) { *os << well.name; }

using namespace soil_row;
using namespace well_row;

// Each of these came out "выполняется" (or with a self-contradicting line)
// before wells that cannot exist were refused.
const ImpossibleWell kImpossibleWells[]{
    {"NegativeOuterDiameter", [](InputTexts& t) { t.well[diameterOuter] = "-1"; },
     Input::DiameterOuter,
     "Характеристики колодца, D: значение не может быть отрицательным (-1)"},
    {"NegativeTelescopeDiameter", [](InputTexts& t) { t.well[diameterTelescope] = "-1"; },
     Input::DiameterTelescope,
     "Характеристики колодца, d: значение не может быть отрицательным (-1)"},
    {"TelescopeWiderThanRings", [](InputTexts& t) { t.well[diameterTelescope] = "0,7"; },
     Input::DiameterTelescope,
     "Диаметр телескопа d = 0,7 м больше диаметра колец D = 0,63 м: такой колодец не собрать"},
    {"NegativeRingHeight", [](InputTexts& t) { t.well[heightRing] = "-1"; }, Input::HeightRing,
     "Характеристики колодца, h_кол: значение не может быть отрицательным (-1)"},
    {"NegativeKinetaMass", [](InputTexts& t) { t.well[massKineta] = "-90"; }, Input::MassKineta,
     "Характеристики колодца, m_кин: значение не может быть отрицательным (-90)"},
    {"NegativeExtraMass",
     [](InputTexts& t) {
         t.extraMassOn = true;
         t.extraMass = "-90";
     },
     Input::ExtraMass, "Дополнительная масса m_доп: значение не может быть отрицательным (-90)"},
    {"NegativeUnitWeightUnderWater", [](InputTexts& t) { t.soil[unitWeightGw] = "-1"; },
     Input::UnitWeightGw, "Параметры грунта, γ': значение не может быть отрицательным (-1)"},
    {"RightFrictionAngle", [](InputTexts& t) { t.soil[frictionOuter] = "90"; },
     Input::FrictionOuter,
     "Параметры грунта, ϕ0: угол трения должен быть не меньше 0° и меньше 90° (90)"},
    {"NegativeFrictionAngle", [](InputTexts& t) { t.soil[frictionInnerGw] = "-90"; },
     Input::FrictionInnerGw,
     "Параметры грунта, ϕ': угол трения должен быть не меньше 0° и меньше 90° (-90)"},
    {"WithoutDiameter",
     [](InputTexts& t) {
         t.well[diameterOuter] = "0";
         t.well[diameterTelescope] = "0";
     },
     Input::DiameterOuter, "Характеристики колодца, D: значение должно быть не меньше 0,001 м (0)"},
    {"EverySizeOfATenToTheMinusThirtiethMetre",
     [](InputTexts& t) {
         for (int row : {heightKineta, heightRing, heightCone, heightTelescope, diameterOuter,
                         diameterTelescope})
             t.well[row] = "1E-30";
         t.wellHeight = "1E-30";
         t.waterLevel = "0";
     },
     Input::DiameterOuter,
     "Характеристики колодца, D: значение должно быть не меньше 0,001 м (1E-30)"},
    {"ShorterThanItsParts",
     [](InputTexts& t) {
         t.wellHeight = "1";
         t.waterLevel = "0,5";
         t.well[heightKineta] = "1,5";
     },
     Input::WellHeight,
     "Колодец высотой H = 1 м короче своих частей: число колец получается отрицательным "
     "(N = -1)"},
};

class PhysicalLimitsTest : public ::testing::TestWithParam<ImpossibleWell> {};

TEST_P(PhysicalLimitsTest, TheCalculationRefusesAndNamesTheInput)
{
    InputTexts texts = defaultTexts();
    GetParam().change(texts);
    FlotationCase c;
    const InputCheckResult check = runCalculation(c, texts);
    EXPECT_EQ(check.status, kWellImpossible);
    EXPECT_EQ(c.inputStatus, kWellImpossible);
    EXPECT_EQ(check.input, GetParam().input);
    EXPECT_EQ(check.message, GetParam().message);
    EXPECT_EQ(c.stabilityFactor, 0.0f) << "nothing is computed";
}

INSTANTIATE_TEST_SUITE_P(Wells, PhysicalLimitsTest, ::testing::ValuesIn(kImpossibleWells),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PhysicalLimits, TheFirstOffendingInputInTheWindowsOrderIsNamed)
{
    InputTexts texts = defaultTexts();
    texts.well[massCone] = "-1";
    texts.soil[frictionInner] = "95";
    FlotationCase c;
    EXPECT_EQ(runCalculation(c, texts).input, Input::FrictionInner);
}

TEST(PhysicalLimits, EmptinessAndTheWaterLevelAreCheckedFirst)
{
    InputTexts texts = defaultTexts();
    texts.well[diameterOuter] = "-1";
    texts.soil[unitWeight] = "";
    FlotationCase c;
    EXPECT_EQ(runCalculation(c, texts).status, kInputEmpty);
    texts.soil[unitWeight] = "18";
    texts.waterLevel = "-1";
    EXPECT_EQ(runCalculation(c, texts).status, kWaterAboveGround);
}

TEST(PhysicalLimits, PossibleEdgesAreComputedAsBefore)
{
    FlotationCase c;
    // No rings at all: the telescope is pushed into the cone.
    InputTexts noRings = defaultTexts();
    noRings.wellHeight = "0,7";
    noRings.waterLevel = "0,5";
    EXPECT_EQ(runCalculation(c, noRings).status, kInputsAccepted);
    EXPECT_EQ(c.ringCount, 0.0f);
    // A telescope exactly as wide as the rings, a dry soil without friction.
    InputTexts edges = defaultTexts();
    edges.well[diameterTelescope] = "0,63";
    edges.soil[frictionInner] = "0";
    edges.soil[frictionOuter] = "0";
    EXPECT_EQ(runCalculation(c, edges).status, kInputsAccepted);
}

TEST(PhysicalLimits, ZeroDivisorsStayTheCalculationsOwnErrors)
{
    for (auto change : {+[](InputTexts& t) { t.soil[unitWeightGw] = "0"; },
                        +[](InputTexts& t) { t.well[heightRing] = "0"; }}) {
        InputTexts texts = defaultTexts();
        change(texts);
        FlotationCase c;
        EXPECT_THROW(runCalculation(c, texts), FloatingPointError);
    }
}

TEST(PhysicalLimits, TheDrawingRefusesAnImpossibleGeometry)
{
    InputTexts texts = defaultTexts();
    texts.well[diameterTelescope] = "0,7";
    FlotationCase c;
    const InputCheckResult check = readCheckedGeometry(c, texts);
    EXPECT_EQ(check.status, kWellImpossible);
    EXPECT_EQ(check.input, Input::DiameterTelescope);
    EXPECT_EQ(c.ringCount, 0.0f) << "nothing is computed";
}

}  // namespace
