// The calculate command on the window: the verdict it shows, the messages of a
// refused calculation and the error of a text that is not a number.
#include "tests/app/MainWindowFixture.h"

#include "app/VerdictPanel.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <functional>

namespace {

using Kind = ui::ScriptedMessageBoxes::Kind;

QColor textColour(const QLabel* label) { return label->palette().color(QPalette::WindowText); }

}  // namespace

TEST_F(MainWindowTest, DefaultInputsShowTheFactorAboveTheRequiredValue)
{
    calculate();
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(inVerdictState());
    EXPECT_EQ(edit("Vel_n")->text(), "35,74");
    EXPECT_EQ(control<QLabel>("Znak")->text(), ">");
    EXPECT_EQ(control<QLabel>("Rez")->text(), "выполняется");
    EXPECT_EQ(textColour(control<QLabel>("Znak")), QColor(0, 128, 0));
    EXPECT_EQ(textColour(control<QLabel>("Rez")), QColor(0, 128, 0));
    EXPECT_FALSE(control("Panel2")->isVisible());
    EXPECT_EQ(form().flotationCase().inputStatus, 0);
    EXPECT_EQ(form().flotationCase().waterZone, 3);
}

TEST_F(MainWindowTest, Well800IsOutweighedAndExplainsWhy)
{
    choose(diameter(), 1);
    calculate();
    EXPECT_TRUE(inVerdictState());
    EXPECT_EQ(edit("Vel_n")->text(), "-44,03");
    EXPECT_EQ(control<QLabel>("Znak")->text(), "<");
    EXPECT_EQ(control<QLabel>("Rez")->text(), "выполняется");
    EXPECT_EQ(textColour(control<QLabel>("Rez")), QColor(0, 128, 0));
    EXPECT_TRUE(control("Panel2")->isVisible());
    const QStringList reason{"так как", "G_k+", "G_гр >", "F"};
    QStringList shown;
    for (const QLabel* part : control("Panel2")->findChildren<QLabel*>())
        shown << part->text();
    EXPECT_EQ(shown, reason);
}

TEST_F(MainWindowTest, FactorNotAboveTheRequiredValueIsShownInRed)
{
    // A deep water level in heavy soil of little friction: the check fails.
    choose(soilType(), 1);
    const QStringList soil{"18", "5", "5", "5", "5", "12"};
    for (int row = 1; row <= 6; ++row)
        soilGrid()->setText(row, 1, soil[row - 1]);
    edit("Hkol")->setText("4");
    edit("UGV")->setText("0,1");
    calculate();
    ASSERT_TRUE(inVerdictState());
    ASSERT_LE(form().flotationCase().stabilityFactor, 1.5f);
    EXPECT_EQ(control<QLabel>("Znak")->text(), "<");
    EXPECT_EQ(control<QLabel>("Rez")->text(), "не выполняется");
    EXPECT_EQ(textColour(control<QLabel>("Znak")), QColor(255, 0, 0));
    EXPECT_EQ(textColour(control<QLabel>("Rez")), QColor(255, 0, 0));
    EXPECT_FALSE(control("Panel2")->isVisible());
}

class RefusedCalculationTest : public MainWindowTest,
                               public ::testing::WithParamInterface<Refusal> {};

// A calculation that the check refuses, or that meets a text that is not a
// number or a floating-point fault, shows one box and stays in the input
// state.
TEST_P(RefusedCalculationTest, ShowsOneBoxAndKeepsTheInputState)
{
    GetParam().arrange(*this);
    boxes.clear();
    calculate();
    expectOneBox(GetParam().kind, GetParam().message);
    EXPECT_TRUE(inInputState());
    EXPECT_TRUE(form().isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Messages, RefusedCalculationTest,
    ::testing::Values(
        Refusal{"WaterAtTheBottom", [](MainWindowTest& t) { t.edit("UGV")->setText("2"); },
                Kind::Information, "Уровень воды слишком глубок "},
        Refusal{"WellOfNegativeHeight",
                [](MainWindowTest& t) {
                    t.edit("Hkol")->setText("-1");
                    t.edit("UGV")->setText("5");
                },
                Kind::Information, "Высота колодца H: значение должно быть больше нуля (-1)"},
        Refusal{"EmptySoilCellOverTooDeepWater",
                [](MainWindowTest& t) {
                    t.choose(t.soilType(), 1);
                    t.edit("UGV")->setText("3");
                },
                Kind::Information,
                "Некорректные исходные данные: Параметры грунта, γ — значение не задано"},
        Refusal{"EmptyAdditionalMass",
                [](MainWindowTest& t) {
                    t.tick(true);
                    t.edit("Dop_m")->clear();
                },
                Kind::Information,
                "Некорректные исходные данные: Дополнительная масса m_доп — значение не "
                "задано"},
        Refusal{"EmptyCellOfTheWellTableNamed",
                [](MainWindowTest& t) {
                    t.enterFreeWell({"33,9", "9,5", "1", "0,5", "0,5", "0,08", "", "0,63", "0,5"});
                },
                Kind::Information,
                "Некорректные исходные данные: Характеристики колодца, h_тел — значение не "
                "задано"},
        Refusal{"WaterLevelInLetters", [](MainWindowTest& t) { t.edit("UGV")->setText("abc"); },
                Kind::Error, "Уровень грунтовых вод H0: Значение «abc» не является числом"},
        Refusal{"EmptyHeight", [](MainWindowTest& t) { t.edit("Hkol")->clear(); }, Kind::Error,
                "Высота колодца H: Пустое значение не является числом"},
        Refusal{"BlankSoilCell",
                [](MainWindowTest& t) {
                    t.choose(t.soilType(), 1);
                    for (int row = 1; row <= 6; ++row)
                        t.soilGrid()->setText(row, 1, "20");
                    t.soilGrid()->setText(3, 1, " ");
                },
                Kind::Error, "Параметры грунта, ϕ0: Значение « » не является числом"},
        Refusal{"BothDiametersWrongNamesTheTelescopeFirst",
                [](MainWindowTest& t) {
                    t.enterFreeWell({"33,9", "9,5", "1", "0,5", "0,5", "0,08", "0,3", "D?", "d?"});
                },
                Kind::Error, "Характеристики колодца, d: Значение «d?» не является числом"},
        Refusal{"RingOfNoHeight",
                [](MainWindowTest& t) {
                    t.enterFreeWell({"33,9", "9,5", "1", "0,5", "0", "0,08", "0,3", "0,63", "0,5"});
                },
                Kind::Error, "Деление на ноль"},
        Refusal{"TelescopeWiderThanTheRings",
                [](MainWindowTest& t) {
                    t.enterFreeWell({"33,9", "9,5", "1", "0,5", "0,5", "0,08", "0,3", "0,63", "0,7"});
                },
                Kind::Information,
                "Диаметр телескопа d = 0,7 м больше диаметра колец D = 0,63 м: такой колодец не "
                "собрать"},
        Refusal{"NegativeAdditionalMass",
                [](MainWindowTest& t) {
                    t.tick(true);
                    t.edit("Dop_m")->setText("-90");
                },
                Kind::Information,
                "Дополнительная масса m_доп: значение не может быть отрицательным (-90)"}),
    refusalName);

TEST_F(MainWindowTest, CalculatingFromTheKeyboardMovesTheFocusToTheReportButton)
{
    ASSERT_EQ(QApplication::focusWidget(), control("Raschet"));
    QTest::keyClick(control("Raschet"), Qt::Key_Space);
    EXPECT_TRUE(inVerdictState());
    EXPECT_EQ(QApplication::focusWidget(), control("ButOtch"));
}

// After a message about one input, the user is taken to it: the edit or the
// grid cell has the focus with its text selected, so that typing replaces it.
struct FocusCase {
    const char* name;
    std::function<void(MainWindowTest&)> arrange;
    const char* control;  // the edit, or the grid whose cell editor is focused
    int gridRow;          // the grid's data row, 1-based; 0 for an edit
    const char* selected;
};

class InputFocusTest : public MainWindowTest, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(InputFocusTest, TheMessageTakesTheUserToTheInput)
{
    const FocusCase& p = GetParam();
    p.arrange(*this);
    calculate();
    ASSERT_EQ(boxes.shown().size(), 1u);
    auto* focused = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(focused, nullptr);
    EXPECT_EQ(focused->selectedText(), QString::fromUtf8(p.selected));
    if (p.gridRow == 0) {
        EXPECT_EQ(focused, edit(p.control));
    } else {
        auto* grid = control<InputGrid>(p.control);
        EXPECT_TRUE(grid->isAncestorOf(focused));
        EXPECT_EQ(grid->currentRow() + 1, p.gridRow);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, InputFocusTest,
    ::testing::Values(
        FocusCase{"LettersInTheWaterLevel", [](MainWindowTest& t) { t.edit("UGV")->setText("abc"); },
                  "UGV", 0, "abc"},
        FocusCase{"WaterAtTheBottom", [](MainWindowTest& t) { t.edit("UGV")->setText("2"); }, "UGV",
                  0, "2"},
        FocusCase{"WellOfNoHeight",
                  [](MainWindowTest& t) {
                      t.edit("Hkol")->setText("0");
                      t.edit("UGV")->setText("0");
                  },
                  "Hkol", 0, "0"},
        FocusCase{"BlankSoilCell",
                  [](MainWindowTest& t) {
                      t.choose(t.soilType(), 1);
                      for (int row = 1; row <= 6; ++row)
                          t.soilGrid()->setText(row, 1, "20");
                      t.soilGrid()->setText(3, 1, " ");
                  },
                  "ParamGrunt", 3, " "},
        FocusCase{"EmptySoilTable", [](MainWindowTest& t) { t.choose(t.soilType(), 1); },
                  "ParamGrunt", 1, ""},
        FocusCase{"EmptySoilCell",
                  [](MainWindowTest& t) {
                      t.choose(t.soilType(), 1);
                      for (int row = 1; row <= 6; ++row)
                          t.soilGrid()->setText(row, 1, row == 4 ? "" : "20");
                  },
                  "ParamGrunt", 4, ""},
        FocusCase{"FirstEmptyCellOfTheFreeWell",
                  [](MainWindowTest& t) {
                      t.enterFreeWell({"33,9", "9,5", "1", "0,5", "", "0,08", "0,3", "0,63", ""});
                  },
                  "HarakKol", 5, ""},
        FocusCase{"TelescopeWiderThanTheRings",
                  [](MainWindowTest& t) {
                      t.enterFreeWell({"33,9", "9,5", "1", "0,5", "0,5", "0,08", "0,3", "0,63", "0,7"});
                  },
                  "HarakKol", 9, "0,7"}),
    [](const auto& info) { return std::string(info.param.name); });
