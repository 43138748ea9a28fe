// The design answers run the calculation on a converted record rather than on
// texts; each run must give the very record runCalculation gives for texts
// holding the same values.

#include "calc/NumberText.h"
#include "design/WellEvaluation.h"
#include "tests/design/DesignWells.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace design;
using namespace design::testing;

namespace {

calc::FlotationCase recordOf(const calc::InputTexts& texts)
{
    calc::FlotationCase c;
    calc::runCalculation(c, texts);
    return c;
}

// Levels in each zone, on each zone border and at the bottom, and masses
// from none to heavy, on wells of each kind.
TEST(WellEvaluation, GivesTheRecordOfTheTexts)
{
    for (const calc::InputTexts& texts :
         {calc::testing::defaultTexts(), weakSoil("0,35"), frictionless(),
          withExtraMass(calc::testing::well1000(), "150"), calc::testing::well800()}) {
        const PreparedWell prepared = prepareWell(texts);
        ASSERT_TRUE(prepared.well) << prepared.refusal;
        for (float level : {0.0f, 0.2f, 0.3f, 0.35f, 0.38f, 0.53f, 1.0f, 1.9999999f}) {
            for (float mass : {0.0f, 12.3f, 500.0f}) {
                WellInputs well = *prepared.well;
                well.inputs.waterLevel = level;
                well.inputs.extraMass = mass;
                well.extraMassOn = true;
                calc::FlotationCase computed;
                const Evaluation e = evaluateWell(well, &computed);
                const calc::InputTexts same = withExtraMass(
                    withLevel(texts, calc::shortestNumberText(level)), calc::shortestNumberText(mass));
                const calc::FlotationCase expected = recordOf(same);
                ASSERT_TRUE(e.computed()) << level << " " << mass;
                EXPECT_EQ(computed, expected) << level << " " << mass;
                EXPECT_EQ(e.met(), calc::decideVerdict(expected).met);
                EXPECT_EQ(e.stabilityFactor, expected.stabilityFactor);
                EXPECT_EQ(e.waterZone, expected.waterZone);
            }
        }
    }
}

// What runCalculation refuses or cannot compute is never counted as met.
TEST(WellEvaluation, RefusalsAndFaultsAreNotMet)
{
    const WellInputs well = *prepareWell(calc::testing::defaultTexts()).well;
    struct Row {
        const char* what;
        float calc::FlotationCase::*member;
        float value;
        Evaluation::Outcome outcome;
    };
    for (const Row& row : {
             Row{"level at the bottom", &calc::FlotationCase::waterLevel, 2, Evaluation::Outcome::Refused},
             Row{"level above ground", &calc::FlotationCase::waterLevel, -0.1f, Evaluation::Outcome::Refused},
             Row{"angle of 90°", &calc::FlotationCase::frictionOuterGw, 90, Evaluation::Outcome::Refused},
             Row{"negative mass", &calc::FlotationCase::extraMass, -1, Evaluation::Outcome::Refused},
             Row{"γ' = 0", &calc::FlotationCase::unitWeightGw, 0, Evaluation::Outcome::Fault},
         }) {
        WellInputs changed = well;
        changed.extraMassOn = true;
        changed.inputs.*row.member = row.value;
        const Evaluation e = evaluateWell(changed);
        EXPECT_EQ(e.outcome, row.outcome) << row.what;
        EXPECT_FALSE(e.met()) << row.what;
        EXPECT_FALSE(e.fails()) << row.what;
    }
}

TEST(WellEvaluation, PreparationRefusesWhatTheWindowRefuses)
{
    EXPECT_FALSE(prepareWell(withLevel(calc::testing::defaultTexts(), "2")).well);
    calc::InputTexts empty = calc::testing::defaultTexts();
    empty.soil[0].clear();
    EXPECT_FALSE(prepareWell(empty).well);
    calc::InputTexts zeroGw = calc::testing::defaultTexts();
    zeroGw.soil[calc::soil_row::unitWeightGw] = "0";
    const PreparedWell faulted = prepareWell(zeroGw);
    EXPECT_FALSE(faulted.well);
    EXPECT_FALSE(faulted.refusal.empty());
}

}  // namespace
