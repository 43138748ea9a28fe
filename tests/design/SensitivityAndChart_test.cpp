// The sensitivity table and the chart's points, each value checked against
// runCalculation on texts that hold it.

#include "calc/NumberText.h"
#include "design/DesignAnalysis.h"
#include "design/DesignSentences.h"
#include "design/DesignTexts.h"
#include "tests/design/DesignWells.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>

using namespace design;
using namespace design::testing;

namespace {

// The texts with one sensitive input replaced by the text of `value`.
calc::InputTexts withInput(calc::InputTexts t, SensitiveInput input, float value)
{
    const std::string text = calc::shortestNumberText(value);
    if (input == SensitiveInput::WaterLevel)
        t.waterLevel = text;
    else
        t.soil[static_cast<size_t>(input)] = text;  // the soil rows are in the same order
    return t;
}

std::optional<calc::FlotationCase> computedRecord(const calc::InputTexts& texts)
{
    calc::FlotationCase c;
    try {
        if (calc::runCalculation(c, texts).status != calc::kInputsAccepted)
            return std::nullopt;
    } catch (const std::exception&) {
        return std::nullopt;
    }
    return c;
}

void expectCaseMatchesTexts(const calc::InputTexts& texts, SensitiveInput input,
                            const SensitivityCase& moved)
{
    const auto c = computedRecord(withInput(texts, input, moved.value));
    ASSERT_EQ(moved.computed, c.has_value()) << static_cast<int>(input);
    if (c) {
        const calc::Verdict verdict = calc::decideVerdict(*c);
        EXPECT_EQ(moved.stabilityFactor, c->stabilityFactor) << static_cast<int>(input);
        EXPECT_EQ(moved.verdict.met, verdict.met) << static_cast<int>(input);
        EXPECT_EQ(moved.verdict.reasonShown, verdict.reasonShown) << static_cast<int>(input);
    }
}

TEST(Sensitivity, EveryCaseIsTheCalculationOnTheMovedInput)
{
    for (const calc::InputTexts& texts :
         {calc::testing::defaultTexts(), weakSoil("0,2"), frictionless()}) {
        const DesignAnalysis a = analyseDesign(texts);
        ASSERT_EQ(a.sensitivity.size(), 7u);
        for (const SensitivityRow& row : a.sensitivity) {
            expectCaseMatchesTexts(texts, row.input, row.minus);
            expectCaseMatchesTexts(texts, row.input, row.plus);
        }
    }
}

// The rows by danger: the moves that turn a holding check to "не выполняется"
// first, then by the smallest n_вс reached with a buoyant force beyond the
// weight; H0 raised to the bottom of the default well leaves the weight above
// the buoyant force, which is no danger, whatever its n_вс of -4,89.
TEST(Sensitivity, RanksTheRowsByDanger)
{
    struct Case {
        const char* name;
        calc::InputTexts texts;
        const char* order;
        const char* first;  // the first row's sentence
    };
    const Case cases[]{
        {"defaultWell", calc::testing::defaultTexts(), "H0 γ ϕ0' ϕ' ϕ0 ϕ γ'",
         "H0: 1,000 → nвс = 4,94 (выполняется); 1,9999999 → nвс = -4,89 (выполняется, так как "
         "(Gk+Ggr)>F)"},
        {"movesThatTurnIt", weakSoil("0,7"), "H0 ϕ0' ϕ' γ ϕ0 γ' ϕ",
         "H0: 0,200 → nвс = 0,92 (не выполняется); 1,200 → nвс = 5,38 (выполняется)"},
        {"failingWell", weakSoil("0,2"), "ϕ0' H0 ϕ' γ' γ ϕ ϕ0",
         "ϕ0': 3,0 → nвс = 0,57 (не выполняется); 7,0 → nвс = 1,26 (не выполняется)"},
    };
    for (const Case& c : cases) {
        const DesignAnalysis a = analyseDesign(c.texts);
        std::string order;
        for (const SensitivityRow& row : a.sensitivity)
            order += (order.empty() ? "" : " ") + std::string(sensitiveInputSymbol(row.input));
        EXPECT_EQ(order, c.order) << c.name;
        ASSERT_FALSE(a.sensitivity.empty());
        EXPECT_EQ(sensitivitySentence(a.sensitivity.front()), c.first) << c.name;
    }
    const DesignAnalysis turned = analyseDesign(weakSoil("0,7"));
    EXPECT_TRUE(turned.sensitivity[1].turnsFailing);
    EXPECT_FALSE(turned.sensitivity[2].turnsFailing);
    EXPECT_EQ(smallestFactorText(turned.sensitivity[2]), "1,72");
}

TEST(Sensitivity, MovesEachInputByItsUncertainty)
{
    // Level 1,8 in a 2 m well: the raised level is kept above the bottom.
    const DesignAnalysis a = analyseDesign(withLevel(calc::testing::defaultTexts(), "1,8"));
    const auto row = [&a](SensitiveInput input) {
        return *std::find_if(a.sensitivity.begin(), a.sensitivity.end(),
                             [input](const SensitivityRow& r) { return r.input == input; });
    };
    EXPECT_EQ(row(SensitiveInput::UnitWeight).minus.value, static_cast<float>(18 * 0.95));
    EXPECT_EQ(row(SensitiveInput::UnitWeightGw).plus.value, static_cast<float>(12 * 1.05));
    EXPECT_EQ(row(SensitiveInput::FrictionInner).minus.value, 38.0f);
    EXPECT_EQ(row(SensitiveInput::FrictionOuterGw).plus.value, 22.0f);
    EXPECT_FLOAT_EQ(row(SensitiveInput::WaterLevel).minus.value, 1.3f);
    EXPECT_EQ(row(SensitiveInput::WaterLevel).plus.value, std::nextafter(2.0f, 0.0f));
}

// A move never leaves what a soil can be: angles from 0° to 90°, unit
// weights from zero up.
TEST(Sensitivity, KeepsTheMovesWithinThePhysicalRange)
{
    calc::InputTexts texts = calc::testing::defaultTexts();
    texts.soil = {"0", "1", "0,5", "89", "89,5", "12"};
    const DesignAnalysis a = analyseDesign(texts);
    ASSERT_TRUE(a.accepted);
    const auto row = [&a](SensitiveInput input) {
        return *std::find_if(a.sensitivity.begin(), a.sensitivity.end(),
                             [input](const SensitivityRow& r) { return r.input == input; });
    };
    EXPECT_EQ(row(SensitiveInput::UnitWeight).minus.value, 0.0f);
    EXPECT_EQ(row(SensitiveInput::FrictionInner).minus.value, 0.0f);
    EXPECT_EQ(row(SensitiveInput::FrictionOuter).minus.value, 0.0f);
    EXPECT_EQ(row(SensitiveInput::FrictionInnerGw).plus.value, 90.0f);
    EXPECT_EQ(row(SensitiveInput::FrictionOuterGw).plus.value, 90.0f);
    EXPECT_EQ(sensitiveValueText(SensitiveInput::FrictionInner,
                                 row(SensitiveInput::FrictionInner).minus.value),
              "0,0");
}

TEST(StabilityChart, PointsAreTheCalculationAtTheirLevels)
{
    const calc::InputTexts texts = weakSoil("0,35");
    const DesignAnalysis a = analyseDesign(texts);
    const StabilityChart& chart = a.chart;
    ASSERT_GE(chart.points.size(), static_cast<size_t>(kChartSamples));
    EXPECT_TRUE(std::is_sorted(chart.points.begin(), chart.points.end(),
                               [](const auto& x, const auto& y) { return x.waterLevel < y.waterLevel; }));
    EXPECT_EQ(chart.points.front().waterLevel, 0.0f);
    EXPECT_EQ(chart.points.back().waterLevel, std::nextafter(2.0f, 0.0f));
    EXPECT_EQ(chart.telescopeBottom, 0.3f);
    EXPECT_EQ(chart.coneBottom, static_cast<float>(0.3f + double(0.08f)));
    const auto has = [&chart](float level) {
        return std::any_of(chart.points.begin(), chart.points.end(),
                           [level](const ChartPoint& p) { return p.waterLevel == level; });
    };
    EXPECT_TRUE(has(chart.telescopeBottom));
    EXPECT_TRUE(has(chart.coneBottom));
    EXPECT_TRUE(has(std::nextafter(chart.coneBottom, 2.0f)));
    EXPECT_TRUE(has(0.35f));
    EXPECT_EQ(chart.current.stabilityFactor, a.entered.stabilityFactor);

    bool sawOutweighed = false;
    for (size_t i = 0; i < chart.points.size(); i += 7) {
        const ChartPoint& p = chart.points[i];
        const auto c = computedRecord(withLevel(texts, calc::shortestNumberText(p.waterLevel)));
        ASSERT_TRUE(c) << p.waterLevel;
        EXPECT_FALSE(p.errored);
        EXPECT_EQ(p.stabilityFactor, c->stabilityFactor) << p.waterLevel;
        EXPECT_EQ(p.waterZone, c->waterZone) << p.waterLevel;
        EXPECT_EQ(p.outweighed, calc::decideVerdict(*c).reasonShown) << p.waterLevel;
        sawOutweighed |= p.outweighed;
    }
    EXPECT_TRUE(sawOutweighed);
}

TEST(StabilityChart, MarksThePointsThatCannotBeComputed)
{
    // Without a cone the cone's zone is the telescope's bottom alone, where its
    // diameter at the water divides by h_кон = 0: that point faults, the rest
    // compute.
    calc::InputTexts coneless = calc::testing::defaultTexts();
    coneless.well[calc::well_row::heightCone] = "0";
    const StabilityChart chart = analyseDesign(coneless).chart;
    ASSERT_FALSE(chart.points.empty());
    for (const ChartPoint& p : chart.points) {
        EXPECT_EQ(p.errored, p.waterLevel == chart.telescopeBottom) << p.waterLevel;
        if (p.errored) {
            EXPECT_EQ(p.stabilityFactor, 0.0f);
            EXPECT_FALSE(p.met);
        }
    }
}

}  // namespace
