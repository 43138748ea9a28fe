#include "platform/FontSystemWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

extern char** environ;

namespace {

const char* lastEnvironmentEntry()
{
    char** entry = environ;
    while (entry[1])
        ++entry;
    return *entry;
}

// The X11 connection removes the desktop's start-up notice while the fonts
// are read: it must be kept, with its value, as the environment's last entry.
TEST(FontSystemWarmUpTest, TheDesktopsStartUpNoticeIsKeptAsTheLastEntry)
{
    ASSERT_EQ(setenv("DESKTOP_STARTUP_ID", "launcher-42_TIME1234", 1), 0);
    ASSERT_EQ(setenv("FLOTATION_AFTER_THE_NOTICE", "1", 1), 0);
    ASSERT_STREQ(lastEnvironmentEntry(), "FLOTATION_AFTER_THE_NOTICE=1");
    {
        platform::FontSystemWarmUp fonts;
        fonts.waitUntilRead();
    }
    EXPECT_STREQ(lastEnvironmentEntry(), "DESKTOP_STARTUP_ID=launcher-42_TIME1234");
    EXPECT_STREQ(std::getenv("FLOTATION_AFTER_THE_NOTICE"), "1");
    unsetenv("DESKTOP_STARTUP_ID");
    unsetenv("FLOTATION_AFTER_THE_NOTICE");
}

// The reading leaves the process's own locale alone and the font system
// ready: the fonts the program asks for are found.
TEST(FontSystemWarmUpTest, TheFontsAreReadyAndTheLocaleUntouched)
{
    const std::string before = std::setlocale(LC_ALL, nullptr);
    platform::FontSystemWarmUp fonts;
    fonts.waitUntilRead();
    EXPECT_EQ(std::setlocale(LC_ALL, nullptr), before);

    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("Liberation Sans"));
    FcObjectSet* family = FcObjectSetBuild(FC_FAMILY, nullptr);
    FcFontSet* found = FcFontList(nullptr, pattern, family);
    ASSERT_NE(found, nullptr);
    EXPECT_GT(found->nfont, 0);
    FcFontSetDestroy(found);
    FcObjectSetDestroy(family);
    FcPatternDestroy(pattern);
}

}  // namespace
