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

TEST(BatchCheckerDesign, OptionsTakeADensityAboveTheWaters)
{
    std::vector<std::string> words{"flotation-check", "--design", "--ballast-density", "2 200"};
    EXPECT_THROW(parseBatchOptions(4, arguments(words).data()), UsageError);
    for (const char* refused : {"1000", "900", "abc", "inf"}) {
        words[3] = refused;
        EXPECT_THROW(parseBatchOptions(4, arguments(words).data()), UsageError) << refused;
    }
    words[3] = "2500,5";
    const BatchOptions options = parseBatchOptions(4, arguments(words).data());
    EXPECT_TRUE(options.design);
    EXPECT_EQ(options.ballastDensity, 2500.5);
    EXPECT_THROW(parseBatchOptions(3, arguments(words).data()), UsageError);
    EXPECT_FALSE(parseBatchOptions(1, arguments(words).data()).design);
}

}  // namespace
