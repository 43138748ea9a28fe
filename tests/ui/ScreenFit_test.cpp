#include "ui/ScreenFit.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using ui::WindowPlace;

struct FitCase {
    const char* name;
    WindowPlace designed;
    QMargins frame;
    QRect available;
    QSize minimum;
    WindowPlace fitted;
};

std::ostream& operator<<(std::ostream& out, const FitCase& c) { return out << c.name; }

class FitWindowPlace : public ::testing::TestWithParam<FitCase> {};

TEST_P(FitWindowPlace, KeepsTheDesignWhereThereIsRoomAndFitsItWhereThereIsNot)
{
    const FitCase& c = GetParam();
    const WindowPlace fitted = ui::fitWindowPlace(c.designed, c.frame, c.available, c.minimum);
    EXPECT_EQ(fitted.framePosition, c.fitted.framePosition);
    EXPECT_EQ(fitted.size, c.fitted.size);
}

const QMargins kThinFrame{2, 2, 2, 2};
const QMargins kTitleBar{8, 31, 8, 8};

INSTANTIATE_TEST_SUITE_P(
    Screens, FitWindowPlace,
    ::testing::Values(
        FitCase{"FitsWhereDesigned", {{251, 162}, {830, 740}}, kThinFrame, {0, 0, 1920, 1080},
                {}, {{251, 162}, {830, 740}}},
        // 162 + 744 > 768: the window moves up by what sticks out, no more.
        FitCase{"MovedUpOnALaptop", {{251, 162}, {830, 740}}, kThinFrame, {0, 0, 1366, 768}, {},
                {{251, 24}, {830, 740}}},
        FitCase{"ShorterThanDesignedUnderATaskBar", {{251, 162}, {830, 740}}, kTitleBar,
                {0, 0, 1280, 680}, {}, {{251, 0}, {830, 641}}},
        FitCase{"MovedLeft", {{500, 100}, {1000, 500}}, kTitleBar, {0, 0, 1366, 728}, {},
                {{350, 100}, {1000, 500}}},
        FitCase{"NarrowerThanDesigned", {{180, 198}, {1500, 400}}, kTitleBar, {0, 0, 1366, 728},
                {}, {{0, 198}, {1350, 400}}},
        // A screen right of the first, with its task bar at the top.
        FitCase{"OnASecondScreen", {{1300, 0}, {936, 640}}, kThinFrame, {1366, 40, 1280, 680},
                {}, {{1366, 40}, {936, 640}}},
        FitCase{"NeverBelowItsMinimum", {{251, 162}, {830, 740}}, kTitleBar, {0, 0, 1280, 680},
                {600, 700}, {{251, 0}, {830, 700}}}),
    [](const ::testing::TestParamInfo<FitCase>& row) { return std::string(row.param.name); });

}  // namespace
