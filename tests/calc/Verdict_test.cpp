#include "calc/Verdict.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace calc;

namespace {

struct VerdictCase {
    const char* title;
    float stabilityFactor;
    float buoyancyForce;  // with G_k = 1 and G_гр = 1
    const char* sign;
    const char* state;
    const char* reportText;
    bool reasonShown;
};

class VerdictTable : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(VerdictTable, DecidesSignStateAndReason)
{
    const VerdictCase& p = GetParam();
    FlotationCase c;
    c.stabilityFactor = p.stabilityFactor;
    c.buoyancyForce = p.buoyancyForce;
    c.wellWeight = 1;
    c.soilWeight = 1;
    const Verdict v = decideVerdict(c);
    EXPECT_EQ(verdictSignText(v), p.sign) << p.title;
    EXPECT_EQ(verdictStateText(v), p.state) << p.title;
    EXPECT_EQ(verdictReportText(v), p.reportText) << p.title;
    EXPECT_EQ(v.reasonShown, p.reasonShown) << p.title;
    EXPECT_EQ(v.met, std::string(p.state) == "выполняется") << p.title;
}

const float kJustAbove = std::nextafter(1.5f, 2.0f);
const char* const kMetBecause = "выполняется, так как (Gk+Ggr)>F";

INSTANTIATE_TEST_SUITE_P(
    Rows, VerdictTable,
    ::testing::Values(
        VerdictCase{"above, positive denominator", 35.74f, 3, "> 1.5", "выполняется",
                    "выполняется", false},
        VerdictCase{"next float above 1.5", kJustAbove, 3, "> 1.5", "выполняется",
                    "выполняется", false},
        VerdictCase{"above, zero denominator", 2, 2, "> 1.5", "выполняется", "выполняется",
                    false},
        VerdictCase{"exactly 1.5", 1.5f, 3, "< 1.5", "не выполняется", "не выполняется",
                    false},
        VerdictCase{"1.496 prints as 1,50 and still fails", 1.496f, 3, "< 1.5",
                    "не выполняется", "не выполняется", false},
        VerdictCase{"above, negative denominator", 2, 1.5f, "< 1.5", "выполняется",
                    kMetBecause, true},
        VerdictCase{"negative factor, negative denominator", -44.03f, 1.5f, "< 1.5",
                    "выполняется", kMetBecause, true},
        VerdictCase{"zero factor, negative denominator", 0, 0, "< 1.5", "выполняется",
                    kMetBecause, true}));

}  // namespace
