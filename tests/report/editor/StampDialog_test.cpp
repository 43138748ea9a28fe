#include "report/card/CardText.h"
#include "report/editor/StampDialog.h"
#include "tests/support/SampleCard.h"
#include "ui/ScriptedMessageBoxes.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using cardtest::sampleCard;
using reportcard::ProjectCard;

class StampDialogTest : public ::testing::Test {
protected:
    QString path(const char* name) const { return folder.filePath(QString::fromUtf8(name)); }

    QTemporaryDir folder;
    ui::ScriptedMessageBoxes boxes;
};

// Every text of the card in a field of its own, captioned as the title block
// captions it; what the fields hold is the card, each text one line.
TEST_F(StampDialogTest, ShowsEveryTextOfTheCardInACaptionedField)
{
    reporteditor::StampDialog dialog(sampleCard(), boxes);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Штамп"));
    EXPECT_EQ(dialog.card(), sampleCard());
    const std::pair<const char*, const char*> captions[] = {
        {"organization", "Организация"}, {"object", "Объект"}, {"code", "Шифр"},
        {"stage", "Стадия"}, {"title", "Наименование документа"}, {"developer", "Разраб."},
        {"checker", "Пров."}, {"norm_control", "Н. контр."}, {"chief_engineer", "ГИП"},
        {"date", "Дата"}};
    for (const auto& [name, caption] : captions) {
        auto* edit = dialog.findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(edit, nullptr) << name;
        EXPECT_EQ(edit->accessibleName(), QString::fromUtf8(caption)) << name;
    }
    dialog.findChild<QLineEdit*>(QStringLiteral("title"))->setText(QStringLiteral("  Расчет\tколодцев "));
    EXPECT_EQ(dialog.card().title, "Расчет колодцев");
}

TEST_F(StampDialogTest, ACardSavedToAFileOpensAgainInAnotherDialog)
{
    reporteditor::StampDialog first(sampleCard(), boxes);
    first.saveCardFile(path("проект.ini"));

    reporteditor::StampDialog second(ProjectCard{}, boxes);
    second.openCardFile(path("проект.ini"));
    EXPECT_EQ(second.card(), sampleCard());
    EXPECT_TRUE(boxes.shown().empty());
}

TEST_F(StampDialogTest, AFileThatIsNoCardIsSaidAndTheFieldsStay)
{
    QFile file(path("список.csv"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("code = 1\nname;H;H0\n");
    file.close();

    reporteditor::StampDialog dialog(sampleCard(), boxes);
    dialog.openCardFile(path("список.csv"));
    dialog.saveCardFile(path("нет такой папки/проект.ini"));
    EXPECT_EQ(dialog.card(), sampleCard());
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(boxes.shown()[0].text,
              QStringLiteral("Не удалось прочитать карточку штампа «%1»: строка 2: ожидается «ключ "
                             "= значение», а не «name;H;H0»")
                  .arg(QDir::toNativeSeparators(path("список.csv"))));
    EXPECT_TRUE(boxes.shown()[1].text.startsWith(QStringLiteral("Не удалось создать файл «")));
}

}  // namespace
