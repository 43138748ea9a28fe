#include "calc/CalcErrors.h"
#include "calc/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace calc;

namespace {

struct ParseCase {
    const char* text;
    char separator;
    double expected;
};

class ParseNumberAccepts : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseNumberAccepts, GivesTheValue)
{
    const ParseCase& p = GetParam();
    EXPECT_EQ(parseNumber(p.text, p.separator), p.expected) << p.text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumberAccepts,
    ::testing::Values(ParseCase{"1,5", ',', 1.5}, ParseCase{"  2 ", ',', 2.0},
                      ParseCase{"\t-0,5", ',', -0.5}, ParseCase{"+3", ',', 3.0},
                      ParseCase{"1E3", ',', 1000.0}, ParseCase{"1,5e-2", ',', 0.015},
                      ParseCase{",5", ',', 0.5}, ParseCase{"5,", ',', 5.0},
                      ParseCase{"007", ',', 7.0}, ParseCase{"2e+1", ',', 20.0},
                      ParseCase{"1.5", '.', 1.5}, ParseCase{"1.5", ',', 1.5},
                      ParseCase{" -0.25E1 ", ',', -2.5}, ParseCase{"0,63", ',', 0.63},
                      ParseCase{"1e-400", ',', 0.0},
                      ParseCase{"1e400", ',', std::numeric_limits<double>::infinity()},
                      ParseCase{"-1e99999999999999999999", ',',
                                -std::numeric_limits<double>::infinity()}));

struct RejectCase {
    const char* text;
    char separator;
};

class ParseNumberRejects : public ::testing::TestWithParam<RejectCase> {};

TEST_P(ParseNumberRejects, WithAnErrorNamingTheText)
{
    const RejectCase& p = GetParam();
    try {
        parseNumber(p.text, p.separator);
        FAIL() << "accepted: " << p.text;
    } catch (const ConversionError& e) {
        EXPECT_EQ(e.text(), p.text);
        if (*p.text) {
            EXPECT_NE(std::string(e.what()).find(p.text), std::string::npos) << e.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ParseNumberRejects,
    ::testing::Values(RejectCase{"", ','}, RejectCase{" ", ','}, RejectCase{"1.234,5", ','}, RejectCase{"1,234.5", ','},
                      RejectCase{"1 234", ','},
                      RejectCase{"1,5", '.'}, RejectCase{"abc", ','}, RejectCase{"1,2,3", ','},
                      RejectCase{"e5", ','}, RejectCase{"1e", ','}, RejectCase{"1e+", ','},
                      RejectCase{"--1", ','}, RejectCase{"1 5", ','}, RejectCase{"+", ','},
                      RejectCase{",", ','}, RejectCase{"0x10", ','}, RejectCase{"inf", ','},
                      RejectCase{"nan", ','}, RejectCase{"1,5кг", ','}));

TEST(ParseStoredNumber, OverflowsBeyondTheFloatRange)
{
    EXPECT_FLOAT_EQ(parseStoredNumber("3e38"), 3e38f);
    for (const char* text : {"1e39", "-1e39", "1e400"}) {
        try {
            parseStoredNumber(text);
            FAIL() << text;
        } catch (const FloatingPointError& e) {
            EXPECT_EQ(e.fault(), FloatFault::Overflow) << text;
        }
    }
}

struct FixedCase {
    float value;
    int decimals;
    char separator;
    const char* expected;
};

class FixedNumberText : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedNumberText, FormatsLikeTheReport)
{
    const FixedCase& p = GetParam();
    EXPECT_EQ(fixedNumberText(p.value, p.decimals, p.separator), p.expected)
        << p.value << " with " << p.decimals << " decimals";
}

INSTANTIATE_TEST_SUITE_P(
    Values, FixedNumberText,
    ::testing::Values(
        // zero in every width, also a negative zero
        FixedCase{0.0f, 0, ',', "0"}, FixedCase{0.0f, 2, ',', "0,00"},
        FixedCase{-0.0f, 3, ',', "0,000"},
        // halves go away from zero, also where the float is exactly half-way
        FixedCase{0.125f, 2, ',', "0,13"}, FixedCase{-0.125f, 2, ',', "-0,13"},
        FixedCase{2.5f, 0, ',', "3"}, FixedCase{-2.5f, 0, ',', "-3"},
        // five significant digits, then filling zeros
        FixedCase{123.456f, 3, ',', "123,460"}, FixedCase{12345.678f, 3, ',', "12346,000"},
        FixedCase{3.0f, 0, ',', "3"}, FixedCase{1.5f, 2, ',', "1,50"},
        FixedCase{35.7423f, 2, ',', "35,74"}, FixedCase{-44.0349f, 2, ',', "-44,03"},
        // no minus on what rounds to zero
        FixedCase{-0.4f, 0, ',', "0"}, FixedCase{-0.004f, 2, ',', "0,00"},
        // the cut reads the float's own digits: 0.005f is 0.004999999888...
        FixedCase{0.005f, 2, ',', "0,00"}, FixedCase{0.0051f, 2, ',', "0,01"},
        FixedCase{0.006f, 2, ',', "0,01"}, FixedCase{0.00049f, 3, ',', "0,000"},
        // a carry into a new digit
        FixedCase{9.9996f, 3, ',', "10,000"}, FixedCase{0.9996f, 2, ',', "1,00"},
        // more than five integer digits after rounding: scientific
        FixedCase{99999.4f, 0, ',', "99999"}, FixedCase{99999.6f, 0, ',', "1E+5"},
        FixedCase{123456.0f, 2, ',', "1,2346E+5"}, FixedCase{-3.5e20f, 3, ',', "-3,5E+20"},
        // a decimal point instead of the comma
        FixedCase{0.125f, 2, '.', "0.13"}, FixedCase{123.456f, 3, '.', "123.460"}));

struct GeneralCase {
    double value;
    char separator;
    const char* expected;
};

class GeneralNumberTextTest : public ::testing::TestWithParam<GeneralCase> {};

TEST_P(GeneralNumberTextTest, DropsTrailingZeros)
{
    const GeneralCase& p = GetParam();
    EXPECT_EQ(GeneralNumberText(p.value, p.separator), p.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, GeneralNumberTextTest,
    ::testing::Values(GeneralCase{3.14, ',', "3,14"}, GeneralCase{3.14, '.', "3.14"},
                      GeneralCase{5.0, ',', "5"}, GeneralCase{0.0, ',', "0"},
                      GeneralCase{-2.5, ',', "-2,5"}, GeneralCase{0.0001, ',', "0,0001"},
                      GeneralCase{1.0 / 3.0, ',', "0,333333333333333"},
                      GeneralCase{1e20, ',', "1E+20"}, GeneralCase{1.5e-6, ',', "1,5E-6"},
                      GeneralCase{123456789012345.0, ',', "123456789012345"}));

}  // namespace
