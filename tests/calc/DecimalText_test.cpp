#include "calc/DecimalText.h"

#include <gtest/gtest.h>

using namespace calc;

namespace {

struct DifferenceCase {
    const char* minuend;
    const char* subtrahend;
    const char* difference;
};

class Difference : public ::testing::TestWithParam<DifferenceCase> {};

TEST_P(Difference, IsExactWithTheMoreDecimalsOfTheTwo)
{
    const DifferenceCase& p = GetParam();
    EXPECT_EQ(differenceText(p.minuend, p.subtrahend), p.difference)
        << p.minuend << " − " << p.subtrahend;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, Difference,
    ::testing::Values(DifferenceCase{"102,30", "99,10", "3,20"},
                      DifferenceCase{"102,3", "99,10", "3,20"},
                      DifferenceCase{"102.30", "99.1", "3,20"},  // points as typed elsewhere
                      DifferenceCase{"100", "99,5", "0,5"},
                      DifferenceCase{"99,5", "100", "-0,5"},
                      DifferenceCase{"0,1", "0,3", "-0,2"},
                      DifferenceCase{"-1", "-1,5", "0,5"},
                      DifferenceCase{" 5 ", "+5", "0"},
                      DifferenceCase{"5,00", "5", "0,00"},
                      DifferenceCase{"1,5E2", "100", "50"},
                      DifferenceCase{"12345e-3", "0,345", "12,000"},
                      DifferenceCase{"1e19", "1", "9999999999999999999"},
                      DifferenceCase{"0,000000000000000000001", "0", "0,000000000000000000001"}));

TEST(DecimalNumber, ReadsBackAsTheTypedTextWould)
{
    // The point of it: the difference converts as the text a user types.
    EXPECT_EQ(parseStoredNumber(differenceText("102,30", "99,10")), parseStoredNumber("3,2"));
    EXPECT_NE(static_cast<float>(102.30f - 99.10f), parseStoredNumber("3,2"));
}

TEST(DecimalNumber, RefusesWhatIsNoNumberAndWhatLiesBeyondItsPlaces)
{
    for (const char* text : {"", " ", "abc", "1,2,3", "1e", "--1", ",", "1 5", "0x10"}) {
        try {
            DecimalNumber::fromText(text);
            ADD_FAILURE() << "accepted «" << text << "»";
        } catch (const DecimalRangeError&) {
            ADD_FAILURE() << "out of range: «" << text << "»";
        } catch (const ConversionError& e) {
            EXPECT_EQ(e.text(), text);
        }
    }
    for (const char* text : {"1e101", "1e-101", "1e99999999999999", "-1e400"}) {
        try {
            DecimalNumber::fromText(text);
            ADD_FAILURE() << "accepted «" << text << "»";
        } catch (const DecimalRangeError& e) {
            EXPECT_EQ(e.text(), text);
            EXPECT_NE(std::string(e.what()).find("вне пределов точного вычисления"),
                      std::string::npos);
        }
    }
    EXPECT_EQ(DecimalNumber::fromText("1e99").text().size(), 100u);
}

TEST(DecimalNumber, ConvertsUnitsExactlyOrRoundedWhereNoDecimalIsExact)
{
    const auto number = [](const char* text) { return DecimalNumber::fromText(text); };
    EXPECT_EQ(number("12,5").times(number("0,3048")).text(), "3,81000");
    EXPECT_EQ(number("-48").times(number("0,0254")).text(), "-1,2192");
    EXPECT_EQ(number("1200").times(number("0,001")).text(), "1,200");
    // US survey foot, 1200/3937 m: 100 ft = 30,48006096… m.
    EXPECT_EQ(number("100").timesRatio(1200, 3937, 4).text(), "30,4801");
    EXPECT_EQ(number("-100").timesRatio(1200, 3937, 6).text(), "-30,480061");
    EXPECT_EQ(number("0,5").timesRatio(1, 4, 0).text(), "0,1");  // never fewer decimals than its own
    EXPECT_EQ(number("0,25").timesRatio(1, 2, 2).text(), "0,13");  // half away from zero
    EXPECT_EQ(number("-0,25").timesRatio(1, 2, 2).text(), "-0,13");
}

TEST(DecimalNumber, ComparesByValue)
{
    const auto number = [](const char* text) { return DecimalNumber::fromText(text); };
    EXPECT_TRUE(number("3,2") == number("3,20"));
    EXPECT_TRUE(number("-0") == number("0,000"));
    EXPECT_TRUE(number("-5") < number("-4,99"));
    EXPECT_TRUE(number("99,999") < number("100"));
    EXPECT_EQ(number("-0,0").sign(), 0);
    EXPECT_EQ(number("1200,000").withoutTrailingZeros().text(), "1200");
    EXPECT_EQ(number("3,20").withoutTrailingZeros().text(), "3,2");
    EXPECT_EQ(number("0,00").withoutTrailingZeros().text(), "0");
    EXPECT_EQ(number("-0,50").text(), "-0,50");
    EXPECT_EQ(number("-0,00").text(), "0,00");
    EXPECT_EQ(number(",5").text(), "0,5");
}

}  // namespace
