#include "calc/NumberText.h"
#include "cli/BatchOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace cli;

namespace {

std::vector<char*> arguments(std::vector<std::string>& words)
{
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    return argv;
}

TEST(BatchCheckerDesign, OptionsTakeAPhysicalDensityWithTheAnswers)
{
    std::vector<std::string> words{"flotation-check", "--design", "--ballast-density", "2 200"};
    EXPECT_THROW(parseBatchOptions(4, arguments(words).data()), UsageError);
    for (const char* refused : {"1000", "900", "1099,9", "25000,1", "1e308", "abc", "inf"}) {
        words[3] = refused;
        EXPECT_THROW(parseBatchOptions(4, arguments(words).data()), UsageError) << refused;
    }
    for (const char* taken : {"1100", "2500,5", "25000"}) {
        words[3] = taken;
        const BatchOptions options = parseBatchOptions(4, arguments(words).data());
        EXPECT_TRUE(options.design);
        EXPECT_EQ(options.ballastDensity, calc::parseNumber(taken));
    }
    EXPECT_THROW(parseBatchOptions(3, arguments(words).data()), UsageError);
    EXPECT_FALSE(parseBatchOptions(1, arguments(words).data()).design);
    // Without --design the density changes nothing: a usage error.
    std::vector<std::string> alone{"flotation-check", "--ballast-density", "2400", "wells.csv"};
    try {
        parseBatchOptions(4, arguments(alone).data());
        ADD_FAILURE() << "--ballast-density without --design";
    } catch (const UsageError& e) {
        EXPECT_STREQ(e.what(), "--ballast-density действует только вместе с --design");
    }
}

}  // namespace
