// The real message boxes: their buttons, the default button and Escape.
#include "ui/QtMessageBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Presses `key` in the box that `ask` opens and returns the box's buttons.
template <typename Ask>
QStringList pressInBox(Qt::Key key, Ask ask)
{
    QStringList buttons;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        for (QAbstractButton* button : box->buttons())
            buttons << button->text().remove('&');
        QTest::keyClick(box, key);
    });
    ask();
    return buttons;
}

}  // namespace

TEST(QtMessageBoxes, YesNoQuestionHasRussianButtonsYesByDefaultAndEscapeForNo)
{
    ui::QtMessageBoxes boxes("Проверка");
    ui::Answer answer{};
    const QStringList buttons = pressInBox(
        Qt::Key_Return, [&] { answer = boxes.questionYesNo(nullptr, "Закрыть?"); });
    EXPECT_EQ(answer, ui::Answer::Yes);
    EXPECT_EQ(buttons.size(), 2);
    EXPECT_TRUE(buttons.contains("Да"));
    EXPECT_TRUE(buttons.contains("Нет"));

    pressInBox(Qt::Key_Escape, [&] { answer = boxes.questionYesNo(nullptr, "Закрыть?"); });
    EXPECT_EQ(answer, ui::Answer::No);
}

TEST(QtMessageBoxes, YesNoCancelQuestionAnswersCancelToEscape)
{
    ui::QtMessageBoxes boxes("Проверка");
    ui::Answer answer{};
    const QStringList buttons = pressInBox(
        Qt::Key_Escape, [&] { answer = boxes.questionYesNoCancel(nullptr, "Сохранить?"); });
    EXPECT_EQ(answer, ui::Answer::Cancel);
    EXPECT_EQ(buttons.size(), 3);
    pressInBox(Qt::Key_Return,
               [&] { answer = boxes.questionYesNoCancel(nullptr, "Сохранить?"); });
    EXPECT_EQ(answer, ui::Answer::Yes);
}

TEST(QtMessageBoxes, InformationAndErrorHaveOneButton)
{
    ui::QtMessageBoxes boxes("Проверка");
    EXPECT_EQ(pressInBox(Qt::Key_Return, [&] { boxes.information(nullptr, "Сообщение"); }).size(),
              1);
    EXPECT_EQ(pressInBox(Qt::Key_Escape, [&] { boxes.error(nullptr, "Ошибка"); }).size(), 1);
}
