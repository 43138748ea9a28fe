/*
 * Checks the figures and the failures of the flotation formulas, mostly by running whole input
 * texts through runCalculation. The water level selects one of three zones, telescope, cone or
 * cylinder, and the zone decides which intermediates, forces and report layout values are written.
 * The stability factor then divides friction by buoyancy less the weights of well and soil. Other
 * tests call the formulas directly, to reach levels the check refuses or to isolate the ring
 * count. The last group covers arithmetic faults, which arrive as FloatingPointError, and what the
 * record holds afterwards.
 */
#include "calc/CalcErrors.h"
#include "calc/Calculation.h"
#include "calc/ComputeFlotation.h"
#include "calc/NumberText.h"
#include "tests/support/CalcFixtures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

using namespace calc;
using namespace calc::testing;

namespace {

FlotationCase computed(const InputTexts& texts)
{
    FlotationCase c;
    const InputCheckResult check = runCalculation(c, texts);
    // An ASSERT macro cannot be used in a function that returns a value, so a refused input is
    // recorded as a failure and the record is still returned.
    EXPECT_EQ(check.status, kInputsAccepted) << check.message;
    return c;
}

// The calculation on inputs the check would refuse (a water level above the
// ground), to pin down what the formulas themselves make of them.
FlotationCase computedWithoutCheck(const InputTexts& texts)
{
    FlotationCase c;
    c.waterLevel = parseStoredNumber(texts.waterLevel);
    c.wellHeight = parseStoredNumber(texts.wellHeight);
    ReadInputs(c, texts);
    // runCalculation normally supplies this value; since it is bypassed here, it has to be set
    // before the formulas run.
    c.waterUnitWeight = 10;
    ComputeFlotation(c);
    return c;
}

// Worked cases of the method, with the figures rounded as engineers quote them.
struct WorkedCase {
    const char* title;
    InputTexts texts;
    int waterZone;
    float stabilityFactor;
    // An empty optional means the figure is not compared. Zone and stability factor are compared
    // in every case.
    std::optional<float> ringCount = {};
    std::optional<float> wellWeight = {};
    std::optional<float> soilWeight = {};
    std::optional<float> buoyancyForce = {};
    std::optional<float> frictionForce = {};
};

class WorkedCases : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(WorkedCases, GiveTheKnownFigures)
{
    const WorkedCase& p = GetParam();
    const FlotationCase c = computed(p.texts);
    EXPECT_EQ(c.waterZone, p.waterZone) << p.title;
    EXPECT_NEAR(c.stabilityFactor, p.stabilityFactor, 0.005) << p.title;
    if (p.ringCount) {
        EXPECT_EQ(c.ringCount, *p.ringCount) << p.title;
    }
    if (p.wellWeight) {
        EXPECT_NEAR(c.wellWeight, *p.wellWeight, 0.0005) << p.title;
    }
    if (p.soilWeight) {
        EXPECT_NEAR(c.soilWeight, *p.soilWeight, 0.0005) << p.title;
    }
    if (p.buoyancyForce) {
        EXPECT_NEAR(c.buoyancyForce, *p.buoyancyForce, 0.0005) << p.title;
    }
    if (p.frictionForce) {
        EXPECT_NEAR(c.frictionForce, *p.frictionForce, 0.0005) << p.title;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Wells, WorkedCases,
    ::testing::Values(
        WorkedCase{"630, water in the cylinder", defaultTexts(), 3, 35.74f, 3, 0.621f, 0.709f,
                   1.559f, 8.150f},
        WorkedCase{"800, soil outweighs the buoyancy", well800(), 3, -44.03f, 2, 0.955f, 2.572f,
                   3.252f},
        WorkedCase{"630, water in the telescope", withWaterLevel(defaultTexts(), "0,2"), 1,
                   1.845f},
        WorkedCase{"800, water in the telescope", withWaterLevel(well800(), "0,2"), 1, 1.441f},
        WorkedCase{"1000, water in the telescope", withWaterLevel(well1000(), "0,2"), 1, 1.333f},
        WorkedCase{"630, water in the cone", withWaterLevel(defaultTexts(), "0,35"), 2, 2.160f,
                   {}, {}, {}, 5.136f}));

TEST(ComputeFlotation, DefaultCaseIntermediates)
{
    const FlotationCase c = computed(defaultTexts());
    EXPECT_FLOAT_EQ(c.heightCylinder, 1.62f);
    // The three heights follow from the well height 2 and the water level 1.5: 0.3 + 0.08 = 0.38
    // for telescope and cone, 1.5 − 0.38 = 1.12 below them down to the water, and 2 − 1.5 = 0.5
    // from there to the bottom.
    EXPECT_NEAR(c.zoneHeight1, 0.38, 1e-6);
    EXPECT_NEAR(c.zoneHeight2, 1.12, 1e-6);
    EXPECT_NEAR(c.zoneHeight3, 0.5, 1e-6);
    EXPECT_NEAR(c.earthPressureCoef, 0.2174, 5e-5);
    EXPECT_NEAR(c.earthPressureCoefGw, 0.4059, 5e-5);
    EXPECT_NEAR(c.reducedHeight, 2.25, 1e-6);
    EXPECT_EQ(c.reportSectionLine, 126);
    EXPECT_EQ(c.reportSectionLength, 38);
    EXPECT_EQ(c.reportLineShift, 0);
    EXPECT_EQ(c.coneDiameterAtWater, 0.0f);
    EXPECT_FLOAT_EQ(c.frictionForce,
                    c.frictionForce1 + c.frictionForce2 + c.frictionForce3);
}

TEST(ComputeFlotation, WaterInTheConeStoresItsDiameterAndLayout)
{
    const FlotationCase c = computed(withWaterLevel(defaultTexts(), "0,35"));
    EXPECT_NEAR(c.coneDiameterAtWater, 0.5812, 5e-5);
    EXPECT_EQ(c.reportSectionLine, 84);
    EXPECT_EQ(c.reportSectionLength, 40);
    EXPECT_EQ(c.reportLineShift, 1);
    // z3 is not written in this zone: it keeps H − H0 of the common steps.
    EXPECT_NEAR(c.zoneHeight3, 1.65, 1e-6);
}

// A level equal to the telescope height meets the conditions of both zone 1 and zone 2. Zone 1
// sets z3 to the cylinder height, then zone 2 overwrites the zone number and layout but leaves z3
// alone. The water is at the very top of the cone, so its diameter there is still that of the
// telescope.
TEST(ComputeFlotation, WaterAtTheTelescopeBottomIsZone2WithZ3FromZone1)
{
    const FlotationCase c = computed(withWaterLevel(well800(), "0,3"));
    EXPECT_EQ(c.waterZone, 2);
    EXPECT_EQ(c.reportLineShift, 1);
    EXPECT_EQ(c.coneDiameterAtWater, c.diameterTelescope);
    EXPECT_EQ(c.zoneHeight3, c.heightCylinder);
}

// h_тел 0.25 + h_кон 0.25 is exactly 0.5 as a float sum.
InputTexts exactConeBottom(const char* waterLevel)
{
    InputTexts t = withWaterLevel(defaultTexts(), waterLevel);
    // Row 5 is the cone height and row 6 the telescope height. Quarters have exact float values,
    // so the sum can be compared with the level without rounding.
    t.well = {"33,9", "9,5", "1", "0,5", "0,5", "0,25", "0,25", "0,63", "0,5"};
    return t;
}

TEST(ComputeFlotation, ZoneBoundariesAtTheConeBottom)
{
    // The cone's lower edge still belongs to zone 2, so the comparison there must include
    // equality.
    EXPECT_EQ(computed(exactConeBottom("0,5")).waterZone, 2);
    // One float step deeper lies in the cylindrical part.
    EXPECT_EQ(computed(exactConeBottom("0,5000000596")).waterZone, 3);
}

TEST(ComputeFlotation, NegativeWaterLevelLeavesEveryZoneUnapplied)
{
    const FlotationCase c = computedWithoutCheck(withWaterLevel(defaultTexts(), "-0,5"));
    EXPECT_EQ(c.waterZone, 0);
    EXPECT_EQ(c.reportSectionLine, 0);
    EXPECT_EQ(c.reportSectionLength, 0);
    EXPECT_EQ(c.reportLineShift, 0);
    for (float v : {c.frictionForce, c.soilWeight, c.buoyancyForce, c.earthPressureCoef,
                    c.earthPressureCoefGw, c.frictionForce1})
        EXPECT_EQ(v, 0.0f);
    EXPECT_NEAR(c.zoneHeight1, 0.38, 1e-6);
    // This is the magnitude of −0.5 − 0.38; the sign is dropped.
    EXPECT_NEAR(c.zoneHeight2, 0.88, 1e-6);
    EXPECT_NEAR(c.zoneHeight3, 2.5, 1e-6);
    EXPECT_NEAR(c.reducedHeight, -0.75, 1e-6);
    EXPECT_EQ(c.stabilityFactor, 0.0f);
    // The well's own weight keeps the denominator below zero, so zero friction gives a factor of 0
    // and no fault. With the masses at zero too, the same level raises InvalidOperation, as a
    // later test shows.
    EXPECT_LT(double(c.buoyancyForce) - c.wellWeight - c.soilWeight, 0.0);
}

struct RingCase {
    const char* H;
    const char* heightCone;
    float expected;
};

class RingCount : public ::testing::TestWithParam<RingCase> {};

TEST_P(RingCount, CountsARingForAFractionAboveOneFifth)
{
    const RingCase& p = GetParam();
    FlotationCase c;
    // These strings go through std::stof and not the input parser, so they use a decimal point
    // instead of a comma.
    c.wellHeight = std::stof(p.H);
    c.heightTelescope = 0.3f;
    c.heightCone = std::stof(p.heightCone);
    c.heightKineta = 0.5f;
    c.heightRing = 0.5f;
    computeCylinderAndRings(c);
    EXPECT_EQ(c.ringCount, p.expected) << "H " << p.H << ", h_кон " << p.heightCone;
}

// The raw count is (H − 0.3 − h_кон − 0.5) / 0.5. For H 2 and cone 0.1 that is 1.1 / 0.5, which
// lands just above 2.2 in floats and adds a third ring. For H 3 it lands just below 4.2 and stays
// at 4, so reordering the subtractions could change either result.
INSTANTIATE_TEST_SUITE_P(
    Heights, RingCount,
    ::testing::Values(RingCase{"2", "0.1", 3},     // raw 2.2000000477
                      RingCase{"3", "0.1", 4},     // raw 4.1999998
                      RingCase{"2.4", "0.08", 3},  // raw 3.04
                      RingCase{"0.7", "0.08", 0},  // raw -0.36 is only truncated
                      RingCase{"2.1", "0.1", 3}));  // raw 2.4

TEST(ComputeFlotation, AWellShorterThanItsFixedPartsIsStillComputed)
{
    // The level must be shallower than the reduced height of 0.7, or the check would refuse the
    // input before any ring is counted.
    InputTexts t = withWaterLevel(defaultTexts(), "0,2");
    t.wellHeight = "0,7";
    const FlotationCase c = computed(t);
    EXPECT_EQ(c.ringCount, 0.0f);
    EXPECT_EQ(c.waterZone, 1);
}

struct FaultCase {
    const char* title;
    InputTexts texts;
    FloatFault fault;
};

class FloatingPointFaults : public ::testing::TestWithParam<FaultCase> {};

// Plain float arithmetic would carry on with an infinity or a NaN. These cases require the
// calculation to stop with an error that names the kind of fault.
TEST_P(FloatingPointFaults, RaiseTheTypedError)
{
    const FaultCase& p = GetParam();
    FlotationCase c;
    try {
        runCalculation(c, p.texts);
        FAIL() << p.title;
    } catch (const FloatingPointError& e) {
        EXPECT_EQ(e.fault(), p.fault) << p.title;
    }
}

// Takes the texts by value, so the caller's set is unchanged and calls can be nested inside
// withWaterLevel.
InputTexts edited(InputTexts t, int wellRow, const char* text)
{
    t.well[static_cast<size_t>(wellRow)] = text;
    return t;
}

// With the three masses at zero and a level that selects no zone, friction and each term of the
// denominator are zero, which makes the final division 0 / 0.
InputTexts noMassNoZone()
{
    InputTexts t = withWaterLevel(defaultTexts(), "-0,5");
    t.well[0] = t.well[1] = t.well[2] = "0";
    return t;
}

InputTexts noGroundwaterWeight()
{
    InputTexts t = defaultTexts();
    t.soil[5] = "0";
    return t;
}

// The dividend decides the kind of fault: a nonzero value over zero is DivisionByZero, while zero
// over zero is InvalidOperation. The second case therefore needs 1.62 to equal the computed
// cylinder height exactly. In the last case 1e20 itself fits a float, so conversion succeeds and
// only its square, 1e40, passes the limit of about 3.4e38.
INSTANTIATE_TEST_SUITE_P(
    Divisions, FloatingPointFaults,
    ::testing::Values(
        FaultCase{"ring height 0", edited(defaultTexts(), 4, "0"), FloatFault::DivisionByZero},
        FaultCase{"ring height 0 over a zero height", [] {
                      InputTexts t = edited(defaultTexts(), 4, "0");
                      t.well[3] = "1,62";  // h_в − h_кин = 0
                      return t;
                  }(),
                  FloatFault::InvalidOperation},
        FaultCase{"groundwater unit weight 0", noGroundwaterWeight(),
                  FloatFault::DivisionByZero},
        FaultCase{"cone height 0 with the water at the telescope bottom",
                  withWaterLevel(edited(defaultTexts(), 5, "0"), "0,3"),
                  FloatFault::DivisionByZero},
        FaultCase{"a product beyond the float range", [] {
                      InputTexts t = defaultTexts();
                      t.well[7] = "1e20";  // D² no longer fits a float
                      return t;
                  }(),
                  FloatFault::Overflow}));

TEST(ComputeFlotation, ZeroDenominatorAndZeroFrictionIsAnInvalidOperation)
{
    try {
        computedWithoutCheck(noMassNoZone());
        FAIL();
    } catch (const FloatingPointError& e) {
        EXPECT_EQ(e.fault(), FloatFault::InvalidOperation);
    }
}

TEST(ComputeFlotation, TheFailingStepKeepsItsPreviousValue)
{
    // The first run leaves known results in the record, so the second can show which members were
    // kept, rewritten or cleared when it stopped.
    FlotationCase c;
    runCalculation(c, defaultTexts());
    ASSERT_EQ(c.ringCount, 3.0f);

    EXPECT_THROW(runCalculation(c, edited(defaultTexts(), 4, "0")), FloatingPointError);
    EXPECT_EQ(c.ringCount, 3.0f);            // the division failed: the old value stays
    EXPECT_FLOAT_EQ(c.heightCylinder, 1.62f);  // written before it
    EXPECT_EQ(c.wellWeight, 0.0f);           // zeroed by the reset, not reached
    EXPECT_EQ(c.heightRing, 0.0f);           // converted before the calculation
}

TEST(ComputeFlotation, ConeDiameterKeepsItsValueWhenTheConeHasNoHeight)
{
    FlotationCase c;
    EXPECT_THROW(runCalculation(c, withWaterLevel(edited(defaultTexts(), 5, "0"), "0,3")),
                 FloatingPointError);
    EXPECT_EQ(c.coneDiameterAtWater, 0.0f);
    EXPECT_EQ(c.waterZone, 2);  // zone 2 started before its division failed
    // Zone 1 also applies at exactly 0.3 and had already stored its friction before zone 2 failed.
    EXPECT_NE(c.frictionForce, 0.0f);
}

}  // namespace
