// The JSON's numbers carry the digits the program means: the shortest text
// that reads back as the very float, in the notation the JSON always had.
#include "welltable/JsonNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace {

std::string jsonNumber(float value)
{
    char text[welltable::kJsonNumberCapacity];
    return std::string(text, welltable::writeJsonNumber(text, value));
}

TEST(JsonNumbers, AreTheShortestDigitsOfTheFloat)
{
    const std::pair<float, const char*> kCases[] = {
        {17.1f, "17.1"},          {0.63f, "0.63"},         {20.0f, "20"},
        {-35.7417183f, "-35.74172"}, {3.2f, "3.2"},        {0.0001f, "0.0001"},
        {0.00012f, "0.00012"},    {1.5e-7f, "1.5e-07"},    {1e20f, "1e+20"},
        {123456792.0f, "123456792"}, {1e9f, "1e+09"},      {999999936.0f, "999999936"},
        {0.0f, "0"},              {-0.0f, "-0"},           {1.0f, "1"},
        {9.99999975e-05f, "0.0001"},
        {std::numeric_limits<float>::infinity(), "inf"},
    };
    for (const auto& [value, text] : kCases)
        EXPECT_EQ(jsonNumber(value), text) << value;
}

// For any float: the text reads back as the same float, is no longer than
// printf's "%.9g", and is plain wherever that is (fewer digits may make a
// number plain that printf wrote with an exponent: 9.99999975e-05 is 0.0001).
TEST(JsonNumbers, ReadBackAsTheSameFloatInPrintfsNotation)
{
    std::mt19937 random(7);
    std::uniform_int_distribution<uint32_t> bits;
    for (int i = 0; i < 200'000; ++i) {
        const uint32_t pattern = bits(random);
        float value;
        std::memcpy(&value, &pattern, sizeof value);
        if (!std::isfinite(value))
            continue;
        const std::string text = jsonNumber(value);
        ASSERT_EQ(std::strtof(text.c_str(), nullptr), value) << text;
        char printed[64];
        std::snprintf(printed, sizeof printed, "%.9g", static_cast<double>(value));
        if (std::strchr(printed, 'e') == nullptr) {
            ASSERT_EQ(text.find('e'), std::string::npos) << text << " / " << printed;
        }
        ASSERT_LE(text.size(), std::strlen(printed)) << text << " / " << printed;
    }
}

}  // namespace
