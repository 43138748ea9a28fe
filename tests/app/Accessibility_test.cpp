// What a screen reader gets from the main window, through Qt's accessibility
// interfaces: the same objects the platform's accessibility bridge serves.

#include "tests/app/MainWindowFixture.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QLabel>
#include <QScrollArea>
#include <QTest>

namespace {

QString nameOf(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

QString descriptionOf(QObject* object)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
    return accessible ? accessible->text(QAccessible::Description) : QString();
}

using AccessibilityTest = MainWindowTest;

TEST_F(AccessibilityTest, TheVerdictIsHeardAndGoesWithTheInputs)
{
    calculate();
    EXPECT_EQ(nameOf(control("Znak")), "Знак: > 1.5");
    EXPECT_EQ(nameOf(control("Rez")), "Результат: выполняется");

    QTest::keyClick(edit("UGV"), Qt::Key_Backspace);
    EXPECT_EQ(nameOf(control("Rez")), "Результат");
    EXPECT_EQ(nameOf(control("Znak")), "Знак");
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(control("RezPanel"))->state().invisible);
}

TEST_F(AccessibilityTest, TheSoilSymbolsAreReadAsText)
{
    QAccessibleTableInterface* table =
        QAccessible::queryAccessibleInterface(soilGrid())->tableInterface();
    ASSERT_NE(table, nullptr);
    QStringList symbols;
    for (int row = 0; row < 6; ++row)
        symbols << table->cellAt(row, 0)->text(QAccessible::Name);
    EXPECT_EQ(symbols, QStringList({"γ", "ϕ", "ϕ0", "ϕ'", "ϕ0'", "γ'"}));
}

TEST_F(AccessibilityTest, TheDrawingSaysWhatItShows)
{
    auto* drawing = control<QScrollArea>("ScrollBox1");
    EXPECT_EQ(nameOf(drawing), "Рисунок колодца");
    EXPECT_EQ(descriptionOf(drawing), "Рисунок не построен");
    click(form().drawingButton());
    EXPECT_EQ(descriptionOf(drawing), "Колодец высотой H = 2 м, уровень грунтовых вод H0 = 1,5 м, "
                                      "в цилиндрической части колодца");
    edit("UGV")->setText("0,2");
    EXPECT_EQ(descriptionOf(drawing), "Рисунок не построен");
    click(form().drawingButton());
    EXPECT_EQ(descriptionOf(drawing), "Колодец высотой H = 2 м, уровень грунтовых вод H0 = 0,2 м, "
                                      "в телескопической части колодца");
}

// Every control a keyboard user can reach tells a screen reader what it is.
TEST_F(AccessibilityTest, EveryFocusableControlHasAName)
{
    for (QWidget* widget : form().findChildren<QWidget*>()) {
        if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisibleTo(&form()) ||
            qobject_cast<QLabel*>(widget))
            continue;
        EXPECT_FALSE(nameOf(widget).trimmed().isEmpty())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    }
}

}  // namespace
