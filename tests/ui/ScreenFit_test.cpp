#include "ui/ScreenFit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>

// Rectangles in failures as x, y, width × height.
void PrintTo(const QRect& rect, std::ostream* out)
{
    *out << rect.x() << ", " << rect.y() << ", " << rect.width() << " × " << rect.height();
}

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

struct FrameCase {
    const char* name;
    QMargins frame;
    QRect available;
    QRect contents;
};

std::ostream& operator<<(std::ostream& out, const FrameCase& c) { return out << c.name; }

class FramePlacement : public ::testing::TestWithParam<FrameCase> {};

// A window designed taller than a laptop's screen stands with its frame at
// the top of the available area: the title bar, with the close box, in
// sight, the contents below it, the frame's bottom on the task bar's edge.
TEST_P(FramePlacement, PutsTheFrameNotTheContentsWithinTheArea)
{
    const FrameCase& c = GetParam();
    const WindowPlace designed{{251, 162}, {830, 740}};
    const QRect contents =
        ui::contentsGeometry(ui::fitWindowPlace(designed, c.frame, c.available), c.frame);
    EXPECT_EQ(contents, c.contents);
    const QRect frame = contents.marginsAdded(c.frame);
    EXPECT_TRUE(c.available.contains(frame));
    EXPECT_EQ(frame.top(), c.available.top());
    EXPECT_EQ(frame.bottom(), c.available.bottom());
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FramePlacement,
    ::testing::Values(
        // A window manager's title bar of 21 pixels over 1-pixel borders and
        // a 4-pixel foot, above a 40-pixel task bar.
        FrameCase{"ThinBorders", {1, 21, 1, 4}, {0, 0, 1366, 728}, {252, 21, 830, 703}},
        FrameCase{"WideTitleBar", kTitleBar, {0, 0, 1280, 680}, {259, 31, 830, 641}},
        FrameCase{"TaskBarAtTheTop", {1, 21, 1, 4}, {0, 40, 1366, 728}, {252, 61, 830, 703}}),
    [](const ::testing::TestParamInfo<FrameCase>& row) { return std::string(row.param.name); });

// The offscreen platform, like an X11 window manager, tells a frameless
// window's frame (none) only once the window is on the screen; until then
// the window is placed by the frame assumed.
class FittedWindow : public ::testing::Test {
protected:
    FittedWindow() { window.setWindowFlag(Qt::FramelessWindowHint); }

    void show()
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
    }

    static QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    QWidget window;
};

TEST_F(FittedWindow, IsPlacedAgainByTheFrameTheSystemTellsOnceItIsShown)
{
    window.resize(available().size() + QSize(200, 200));
    window.move(available().topLeft() + QPoint(50, 50));
    ui::fitToScreenWhenShown(window);
    show();
    EXPECT_EQ(window.geometry(), available()) << "the whole area, no room left for a frame";
}

TEST_F(FittedWindow, GrowsFromTheSizeItWasMeantToHaveWhileItsFrameIsUnknown)
{
    window.resize(available().width() / 2, available().height() + 100);
    window.move(available().topLeft());
    ui::fitToScreenWhenShown(window);
    window.show();
    ui::enlargeWithinScreen(window, {available().width() * 3 / 4, 0});
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::processEvents();
    EXPECT_EQ(window.geometry(),
              QRect(available().topLeft(),
                    QSize(available().width() * 3 / 4, available().height())));
}

}  // namespace
