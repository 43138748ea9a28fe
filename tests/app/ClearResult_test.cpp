// Every change of an input, and the focus entering either grid, takes the
// verdict away and blanks the drawing.
#include "tests/app/MainWindowFixture.h"

#include <QApplication>
#include <QTest>

#include <functional>

namespace {

struct Trigger {
    const char* name;
    std::function<void(MainWindowTest&)> prepare;  // before the calculation
    std::function<void(MainWindowTest&)> act;
};

}  // namespace

class ClearResultTest : public MainWindowTest, public ::testing::WithParamInterface<Trigger> {
public:
    // Fills the value column of an open grid, so that a calculation goes
    // through with it open.
    static void fillValues(InputGrid* grid, const QStringList& values)
    {
        for (int row = 1; row <= values.size(); ++row)
            grid->setText(row, 1, values[row - 1]);
    }
    static void openSoilGrid(MainWindowTest& t)
    {
        t.choose(t.soilType(), 1);
        fillValues(t.soilGrid(), {"18", "40", "22", "25", "20", "12"});
    }
    static void openWellGrid(MainWindowTest& t)
    {
        t.choose(t.diameter(), 3);
        fillValues(t.wellGrid(), {"33,9", "9,5", "1", "0,5", "0,5", "0,08", "0,3", "0,63", "0,5"});
    }
    static void typeInto(QWidget* widget, Qt::Key key)
    {
        widget->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(widget, key);
    }
};

TEST_P(ClearResultTest, TakesTheVerdictAway)
{
    const Trigger& trigger = GetParam();
    if (trigger.prepare)
        trigger.prepare(*this);
    calculate();
    ASSERT_TRUE(boxes.shown().empty());
    ASSERT_TRUE(inVerdictState());
    click(form().drawingButton());
    ASSERT_TRUE(boxes.shown().empty());
    ASSERT_FALSE(drawingIsBlank());

    trigger.act(*this);
    EXPECT_TRUE(inInputState());
    EXPECT_TRUE(drawingIsBlank());
}

INSTANTIATE_TEST_SUITE_P(
    EveryInput, ClearResultTest,
    ::testing::Values(
        Trigger{"KeystrokeInHeight", {},
                [](MainWindowTest& t) { ClearResultTest::typeInto(t.edit("Hkol"), Qt::Key_5); }},
        Trigger{"BackspaceInWaterLevel", {},
                [](MainWindowTest& t) {
                    ClearResultTest::typeInto(t.edit("UGV"), Qt::Key_Backspace);
                }},
        Trigger{"KeystrokeInAdditionalMass", [](MainWindowTest& t) { t.tick(true); },
                [](MainWindowTest& t) { ClearResultTest::typeInto(t.edit("Dop_m"), Qt::Key_1); }},
        Trigger{"Ticking", {}, [](MainWindowTest& t) { t.tick(true); }},
        Trigger{"Unticking", [](MainWindowTest& t) { t.tick(true); },
                [](MainWindowTest& t) { t.tick(false); }},
        Trigger{"ChoosingSand", {}, [](MainWindowTest& t) { t.choose(t.soilType(), 0); }},
        Trigger{"TypingTheSoilType", {},
                [](MainWindowTest& t) {
                    ClearResultTest::typeInto(t.soilType(), Qt::Key_A);
                }},
        Trigger{"ChoosingADiameter", {}, [](MainWindowTest& t) { t.choose(t.diameter(), 2); }},
        Trigger{"TypingTheDiameter", {},
                [](MainWindowTest& t) { ClearResultTest::typeInto(t.diameter(), Qt::Key_0); }},
        Trigger{"ClickIntoTheSoilGrid", &ClearResultTest::openSoilGrid,
                [](MainWindowTest& t) { t.clickCell(t.soilGrid(), 3, 2); }},
        Trigger{"TabIntoTheSoilGrid", &ClearResultTest::openSoilGrid,
                [](MainWindowTest& t) { t.tabFrom(t.soilType()); }},
        Trigger{"ClickIntoTheWellGrid", &ClearResultTest::openWellGrid,
                [](MainWindowTest& t) { t.clickCell(t.wellGrid(), 1, 0); }},
        Trigger{"TabIntoTheWellGrid", &ClearResultTest::openWellGrid,
                [](MainWindowTest& t) { t.tabFrom(t.diameter()); }}),
    [](const ::testing::TestParamInfo<Trigger>& info) { return std::string(info.param.name); });

// Focus that comes back to a grid from a window or box closing above it did
// not enter the grid: the verdict stays.
TEST_F(MainWindowTest, FocusReturningFromAnotherWindowKeepsTheVerdict)
{
    ClearResultTest::openSoilGrid(*this);
    calculate();
    ASSERT_TRUE(inVerdictState());
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(soilGrid(), &back);
    EXPECT_TRUE(inVerdictState());
}
