// The soil and well tables: presets, free entry, the key filter, the drawn
// symbols, and the additional mass.
#include "tests/app/MainWindowFixture.h"

#include <QApplication>
#include <QPainter>
#include <QTest>

namespace {

const QStringList kSandValues{"18", "40", "22", "25", "20", "12"};
const QStringList kWellValues[3]{
    {"33,9", "9,5", "1", "0,5", "0,5", "0,08", "0,3", "0,63", "0,5"},
    {"48,5", "21,1", "6,7", "0,6", "0,5", "0,23", "0,3", "0,91", "0,63"},
    {"67,8", "25,8", "24,9", "0,6", "0,5", "0,23", "0,3", "1,11", "0,63"},
};
const QStringList kNoSoilValues(6, QString());
const QStringList kNoWellValues(9, QString());

// Presses keys one after the other, each on the widget that has the focus at
// that moment (the grid, or the cell editor once typing has opened it), and
// lets the editor commit what Enter asked it to.
void press(const std::vector<Qt::Key>& keys)
{
    for (Qt::Key key : keys) {
        QTest::keyClick(QApplication::focusWidget(), key);
        QApplication::processEvents();
    }
}

void typeText(const QString& text)
{
    for (QChar character : text) {
        QTest::keyClicks(QApplication::focusWidget(), QString(character));
        QApplication::processEvents();
    }
}

}  // namespace

class InputTablesTest : public MainWindowTest {
protected:
    // Types into a value cell through the cell editor, as the user does.
    void typeIntoCell(InputGrid* grid, int row, const QString& text)
    {
        clickCell(grid, row, 1);
        typeText(text);
        press({Qt::Key_Return});
    }
};

TEST_F(InputTablesTest, FreeSoilOpensAndEmptiesTheGridSandLocksAndRestoresIt)
{
    choose(soilType(), 1);
    EXPECT_TRUE(soilGrid()->isEnabled());
    EXPECT_EQ(column(soilGrid(), 1), kNoSoilValues);
    EXPECT_EQ(soilGrid()->text(0, 0), "Параметр");
    EXPECT_EQ(column(soilGrid(), 2).first(), "кН/м^3");
    EXPECT_EQ(column(soilGrid(), 3).last(), "объемный вес грунта зоны ГВ");
    EXPECT_FLOAT_EQ(form().soilColourFactor, 0.08f);

    typeIntoCell(soilGrid(), 2, "33");
    EXPECT_EQ(soilGrid()->text(2, 1), "33");
    choose(soilType(), 1);  // free entry again: emptied again
    EXPECT_EQ(column(soilGrid(), 1), kNoSoilValues);

    typeIntoCell(soilGrid(), 1, "19");
    choose(soilType(), 0);
    EXPECT_FALSE(soilGrid()->isEnabled());
    EXPECT_EQ(column(soilGrid(), 1), kSandValues);
    EXPECT_FLOAT_EQ(form().soilColourFactor, 0.04f);
}

TEST_F(InputTablesTest, EveryKeystrokeInTheSoilTypeTextActsAsFreeEntry)
{
    soilType()->setFocus(Qt::OtherFocusReason);
    soilType()->lineEdit()->selectAll();
    QTest::keyClick(soilType(), Qt::Key_N);
    EXPECT_TRUE(soilGrid()->isEnabled());
    EXPECT_EQ(column(soilGrid(), 1), kNoSoilValues);

    typeIntoCell(soilGrid(), 3, "22");
    soilType()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(soilType(), Qt::Key_Backspace);
    EXPECT_EQ(column(soilGrid(), 1), kNoSoilValues);
    EXPECT_FLOAT_EQ(form().soilColourFactor, 0.08f);
}

TEST_F(InputTablesTest, EachStandardDiameterFillsItsCatalogueValues)
{
    for (int item : {1, 2, 0}) {
        choose(diameter(), item);
        EXPECT_FALSE(wellGrid()->isEnabled()) << item;
        EXPECT_EQ(column(wellGrid(), 1), kWellValues[item]) << item;
    }
}

TEST_F(InputTablesTest, FreeDiameterOpensAndEmptiesTheGridAStandardOneDiscardsTypedValues)
{
    choose(diameter(), 3);
    EXPECT_TRUE(wellGrid()->isEnabled());
    EXPECT_EQ(column(wellGrid(), 1), kNoWellValues);
    EXPECT_EQ(column(wellGrid(), 0).first(), "m_кин");

    typeIntoCell(wellGrid(), 1, "50");
    EXPECT_EQ(wellGrid()->text(1, 1), "50");
    choose(diameter(), 1);
    EXPECT_FALSE(wellGrid()->isEnabled());
    EXPECT_EQ(column(wellGrid(), 1), kWellValues[1]);
}

TEST_F(InputTablesTest, TypedDiameterActsAsItsStandardWellOrAsFreeEntry)
{
    diameter()->setFocus(Qt::OtherFocusReason);
    diameter()->lineEdit()->selectAll();
    QTest::keyClicks(diameter(), "80");
    EXPECT_TRUE(wellGrid()->isEnabled());
    EXPECT_EQ(column(wellGrid(), 1), kNoWellValues);
    QTest::keyClicks(diameter(), "0");  // "800"
    EXPECT_FALSE(wellGrid()->isEnabled());
    EXPECT_EQ(column(wellGrid(), 1), kWellValues[1]);
    QTest::keyClicks(diameter(), "0");  // "8000"
    EXPECT_TRUE(wellGrid()->isEnabled());
    EXPECT_EQ(column(wellGrid(), 1), kNoWellValues);
}

// In columns 0, 2 and 3 a letter, a full stop, Backspace, Enter and F2 change
// nothing, move nothing and open no editor; in column 1 the same keys edit
// the value, inside the cell editor that typing opens.
TEST_F(InputTablesTest, OnlyTheValueColumnTakesCharacters)
{
    choose(soilType(), 1);
    choose(diameter(), 3);
    const std::vector<Qt::Key> keys{Qt::Key_X, Qt::Key_Period, Qt::Key_Backspace,
                                    Qt::Key_5, Qt::Key_Return, Qt::Key_F2};
    for (InputGrid* grid : {soilGrid(), wellGrid()}) {
        for (int column = 0; column < InputGrid::kColumns; ++column) {
            const std::string name =
                (grid->objectName() + " column " + QString::number(column)).toStdString();
            grid->setText(2, column, "ab");
            grid->setText(4, column, "xyz");  // where a search for "x" would jump
            clickCell(grid, 2, column);
            ASSERT_EQ(grid->currentColumn(), column) << name;
            press(keys);
            EXPECT_EQ(grid->text(2, column), column == 1 ? "x5" : "ab") << name;
            EXPECT_EQ(grid->currentColumn(), column) << name;
            EXPECT_EQ(grid->currentRow(), 1) << name;
            if (column != 1) {
                EXPECT_EQ(QApplication::focusWidget(), grid) << name << ": an editor opened";
            }
            press({Qt::Key_Escape});
        }
    }
}

TEST_F(InputTablesTest, TheCellEditorKeepsEveryCharacterAsTyped)
{
    choose(soilType(), 1);
    clickCell(soilGrid(), 4, 1);
    QTest::keyClick(soilGrid(), Qt::Key_F2);
    ASSERT_NE(QApplication::focusWidget(), soilGrid());
    typeText("1.5e+3,,; ");
    press({Qt::Key_Backspace, Qt::Key_Return});
    EXPECT_EQ(soilGrid()->text(4, 1), "1.5e+3,,;");
    EXPECT_EQ(QApplication::focusWidget(), soilGrid());
}

TEST_F(InputTablesTest, TabInTheCellEditorKeepsTheValueAndLeavesTheGrid)
{
    choose(soilType(), 1);
    clickCell(soilGrid(), 1, 1);
    typeText("17");
    press({Qt::Key_Tab});
    EXPECT_EQ(soilGrid()->text(1, 1), "17");
    EXPECT_EQ(QApplication::focusWidget(), diameter());
}

// The symbols are drawn over the empty cells of column 0, in the locked and
// in the open grid.
TEST_F(InputTablesTest, SymbolsAreDrawnInBothStates)
{
    const auto inkedCells = [this] {
        const QImage picture = soilGrid()->viewport()->grab().toImage();
        const QColor paper = soilGrid()->palette().color(QPalette::Base);
        int inked = 0;
        for (int row = 1; row <= 6; ++row) {
            const QRect cell =
                soilGrid()->visualRect(soilGrid()->model()->index(row - 1, 0)).adjusted(1, 1, -2, -2);
            bool ink = false;
            for (int y = cell.top(); y <= cell.bottom() && !ink; ++y)
                for (int x = cell.left(); x <= cell.right() && !ink; ++x)
                    ink = qGray(picture.pixel(x, y)) < qGray(paper.rgb()) - 60;
            inked += ink ? 1 : 0;
        }
        return inked;
    };
    EXPECT_EQ(inkedCells(), 6);
    choose(soilType(), 1);
    EXPECT_EQ(inkedCells(), 6);
}

TEST_F(InputTablesTest, AdditionalMassEditIsShownWhileTickedAndKeepsItsText)
{
    tick(true);
    EXPECT_TRUE(edit("Dop_m")->isVisible());
    EXPECT_TRUE(control<QLabel>("Dop_mLabel")->isVisible());
    EXPECT_EQ(edit("Dop_m")->text(), "0");
    edit("Dop_m")->selectAll();
    QTest::keyClicks(edit("Dop_m"), "12,5");
    tick(false);
    EXPECT_FALSE(edit("Dop_m")->isVisible());
    EXPECT_FALSE(control<QLabel>("Dop_mLabel")->isVisible());
    tick(true);
    EXPECT_EQ(edit("Dop_m")->text(), "12,5");
}
