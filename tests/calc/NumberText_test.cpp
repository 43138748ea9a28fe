#include "calc/CalcErrors.h"
#include "calc/NumberText.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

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

// The fast fixed notation must give the exact path's text for every float.
// The sweep: random bit patterns (every exponent, NaNs and infinities too),
// values at and next to the ties of each decimal place and of the fifth
// significant digit, next to powers of ten, zeros, the smallest and the
// largest floats, whole numbers, and every float around a few carries; each
// with the decimals the program uses (0, 2, 3) and a few more.
class FastNumberTexts : public ::testing::Test {
protected:
    static std::vector<float> sweep()
    {
        std::vector<float> values;
        std::mt19937_64 random(12345);
        for (int i = 0; i < 400'000; ++i)
            values.push_back(std::bit_cast<float>(static_cast<uint32_t>(random())));
        // Ties: (k + 0.5) · 10^p, the floats on and around them.
        std::uniform_int_distribution<int> wholePart(0, 99'999);
        for (int p = -12; p <= 12; ++p) {
            for (int i = 0; i < 2'000; ++i) {
                const double tie = (wholePart(random) + 0.5) * std::pow(10.0, p);
                float f = static_cast<float>(tie);
                for (int step = 0; step < 3; ++step)
                    f = std::nextafter(f, 0.0f);
                for (int step = 0; step < 7; ++step) {
                    values.push_back(f);
                    f = std::nextafter(f, std::numeric_limits<float>::infinity());
                }
            }
        }
        // Next to each power of ten, and to 5 · 10^p.
        for (int p = -45; p <= 38; ++p) {
            for (double base : {1.0, 5.0, 9.9999, 9.99995, 0.99995}) {
                float f = static_cast<float>(base * std::pow(10.0, p));
                for (int step = 0; step < 4; ++step)
                    f = std::nextafter(f, 0.0f);
                for (int step = 0; step < 9; ++step) {
                    values.push_back(f);
                    values.push_back(-f);
                    f = std::nextafter(f, std::numeric_limits<float>::infinity());
                }
            }
        }
        // Every float around some carries and halves.
        for (float center : {0.5f, 1.0f, 9.9995f, 99.995f, 99999.5f, 0.0005f, 0.125f, 2.5f}) {
            float f = center;
            for (int step = 0; step < 2'000; ++step)
                f = std::nextafter(f, 0.0f);
            for (int step = 0; step < 4'000; ++step) {
                values.push_back(f);
                f = std::nextafter(f, std::numeric_limits<float>::infinity());
            }
        }
        for (int whole = 0; whole <= 100'000; whole += 7)
            values.push_back(static_cast<float>(whole));
        for (float special : {0.0f, -0.0f, std::numeric_limits<float>::min(),
                              std::numeric_limits<float>::denorm_min(),
                              std::numeric_limits<float>::max(),
                              std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(),
                              std::numeric_limits<float>::quiet_NaN(), 35.7417183f, 0.63f})
            values.push_back(special);
        return values;
    }
};

TEST_F(FastNumberTexts, FixedNotationIsTheExactPathsText)
{
    const std::vector<float> values = sweep();
    long mismatches = 0;
    for (int decimals : {0, 2, 3, 1, 5, 8, -1}) {
        for (float value : values) {
            const std::string fast = fixedNumberText(value, decimals);
            const std::string exact = exactFixedNumberText(value, decimals);
            if (fast != exact && ++mismatches <= 10) {
                ADD_FAILURE() << "value " << std::bit_cast<uint32_t>(value) << " ("
                              << static_cast<double>(value) << "), " << decimals
                              << " decimals: " << fast << " instead of " << exact;
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

TEST_F(FastNumberTexts, AppendedAndWrittenTextsAreTheSame)
{
    std::string text = "x;";
    appendFixedNumberText(text, 35.7417183f, 2);
    appendFixedNumberText(text, -3.5e20f, 3, '.');
    EXPECT_EQ(text, "x;35,74-3.5E+20");
    char buffer[fixedNumberTextCapacity(40)];
    const char* end = writeFixedNumberText(buffer, 0.125f, 40);
    EXPECT_EQ(std::string(static_cast<const char*>(buffer), end), "0," + std::string("125") + std::string(37, '0'));
}

TEST_F(FastNumberTexts, NineDigitsAreWhatPrintfWrites)
{
    const std::vector<float> values = sweep();
    long mismatches = 0;
    for (float value : values) {
        char buffer[kPreciseNumberTextCapacity];
        const std::string fast(buffer, writePreciseNumberText(buffer, value));
        const std::string exact = exactPreciseNumberText(value);
        if (fast != exact && ++mismatches <= 10) {
            ADD_FAILURE() << "value " << std::bit_cast<uint32_t>(value) << ": " << fast
                          << " instead of " << exact;
        }
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(exactPreciseNumberText(0.63f), "0.629999995");
    EXPECT_EQ(exactPreciseNumberText(-0.0f), "-0");
    EXPECT_EQ(exactPreciseNumberText(1e20f), "1.00000002e+20");
}

// Decimal texts read on doubles (up to 19 significant digits, a power of
// ten up to 22) give what from_chars gives, which rounds correctly.
TEST(ParseNumberFastPath, GivesTheCorrectlyRoundedValue)
{
    std::mt19937_64 random(777);
    long mismatches = 0;
    for (int i = 0; i < 300'000; ++i) {
        std::string text = random() % 4 == 0 ? "-" : "";
        const int whole = static_cast<int>(random() % 12);
        const int fraction = static_cast<int>(random() % 14);
        for (int k = 0; k < whole; ++k)
            text += static_cast<char>('0' + random() % 10);
        if (fraction > 0 || whole == 0) {
            text += '.';
            for (int k = 0; k < std::max(fraction, 1); ++k)
                text += static_cast<char>('0' + random() % 10);
        }
        if (random() % 3 == 0)
            text += "e" + std::to_string(static_cast<int>(random() % 61) - 30);
        double expected = 0;
        std::from_chars(text.data(), text.data() + text.size(), expected);
        const double parsed = parseNumber(text, '.');
        if (std::bit_cast<uint64_t>(parsed) != std::bit_cast<uint64_t>(expected) &&
            ++mismatches <= 10)
            ADD_FAILURE() << text << ": " << parsed << " instead of " << expected;
    }
    EXPECT_EQ(mismatches, 0);
    EXPECT_TRUE(std::signbit(parseNumber("-0,0")));
    EXPECT_EQ(parseNumber("9007199254740993"), 9007199254740992.0);  // 2^53 + 1, rounded
    EXPECT_EQ(parseNumber("0,1"), 0.1);
}

// Short texts are remembered once read; every text still gets its own value
// (texts of one to eight bytes that share bytes, lengths or places), a
// separator of its own, and a text that does not convert throws every time.
TEST(ParseNumber, RemembersShortTextsWithoutMixingThemUp)
{
    std::vector<std::string> texts;
    for (int i = 0; i < 2000; ++i)
        texts.push_back(std::to_string(i));
    for (const char* text : {"1,5", "15,", ",15", "1,50", "01,5", "1,05", "10,5", "1,5e1", "1,5E1",
                             "-1,5", "+1,5", " 1,5", "1,5 ", "33,9", "0,08", "0,8", "0,63",
                             "12,34567", "12,34576", "21,34567", "1234,567", "9,9e-5", "8"})
        texts.push_back(text);
    auto expected = [](std::string text) {
        for (char& c : text)
            c = c == ',' ? '.' : c;
        const size_t start = text.find_first_not_of(" +");
        double value = 0;
        std::from_chars(text.data() + start, text.data() + text.size(), value);
        return value;
    };
    for (int round = 0; round < 3; ++round) {
        for (size_t k = 0; k < texts.size(); ++k) {
            const std::string& text = texts[round == 1 ? texts.size() - 1 - k : k];
            ASSERT_EQ(parseNumber(text), expected(text)) << text << ", round " << round;
        }
    }
    EXPECT_EQ(parseNumber("1,5"), 1.5);
    EXPECT_THROW(parseNumber("1,5", '.'), ConversionError);  // the same text, the other separator
    EXPECT_EQ(parseNumber("1,5"), 1.5);
    for (int round = 0; round < 2; ++round) {
        EXPECT_THROW(parseNumber("4O"), ConversionError);
        EXPECT_THROW(parseStoredNumber("1e39"), FloatingPointError);
    }
}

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
