// «Анализ»: the design answers for the inputs in the window, following them
// while open, and «В отчет» appending them, with the chart as a picture, to
// the report.
#include "app/AnalysisWindow.h"
#include "app/WellListCommands.h"
#include "app/StabilityChartView.h"
#include "report/appendix/DesignAppendix.h"
#include "report/editor/TFormOtchet.h"
#include "report/rtf/DocumentPictures.h"
#include "app/WellListPanel.h"
#include "tests/app/MainWindowFixture.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTest>
#include <QTimer>

namespace {

using Kind = ui::ScriptedMessageBoxes::Kind;

// The pictures of a document, as image formats of its text.
int pictureCount(const QTextDocument& document)
{
    int pictures = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment)
            pictures += fragment.fragment().charFormat().isImageFormat() ? 1 : 0;
    return pictures;
}

class AnalysisTest : public MainWindowTest {
protected:
    AnalysisWindow* open()
    {
        menuItem("Analiz")->trigger();
        return form().analysisWindow();
    }

    // Weak sand with the water near the surface: the check fails there.
    void enterFailingWell()
    {
        choose(soilType(), 1);
        const QStringList weak{"18", "10", "10", "5", "5", "12"};
        for (int row = 1; row <= weak.size(); ++row)
            soilGrid()->setText(row, 1, weak[row - 1]);
        edit("UGV")->setText("0,1");
    }
};

TEST_F(AnalysisTest, TheDefaultWellNeedsNoExtraMassAndHoldsAtEveryLevel)
{
    AnalysisWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), "Анализ устойчивости — текущие данные");
    EXPECT_TRUE(window->massLabel->text().startsWith("Дополнительная масса не требуется"));
    EXPECT_TRUE(window->concreteLabel->text().contains("ρб = 2400 кг/м³, в 1,71 раза"));
    EXPECT_FALSE(window->levelLabel->text().isEmpty());
    EXPECT_FALSE(window->chartView->chart().points.empty());
    EXPECT_TRUE(window->chartView->accessibleDescription().contains("H0 = 1,5"));
    EXPECT_EQ(window->sensitivityTable->rowCount(), 7);
    EXPECT_TRUE(window->toReportButton->isEnabled());
    EXPECT_TRUE(inInputState()) << "the analysis leaves the main window's verdict alone";
}

TEST_F(AnalysisTest, AFailingWellGetsItsMassAndLevelAndTheWindowFollowsTheInputs)
{
    enterFailingWell();
    AnalysisWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->massLabel->text().startsWith("Требуемая дополнительная масса mдоп = "))
        << window->massLabel->text().toStdString();
    EXPECT_TRUE(window->levelLabel->text().startsWith("Критический уровень грунтовых вод H0кр = "))
        << window->levelLabel->text().toStdString();

    // Typing a deeper level into the main window: the answers follow.
    const QString before = window->chartView->accessibleDescription();
    edit("UGV")->setText("1,9");
    EXPECT_NE(window->chartView->accessibleDescription(), before);
    EXPECT_TRUE(window->chartView->accessibleDescription().contains("H0 = 1,9"));

    // An input cell emptied while the window is open: no box, the reason in it.
    boxes.clear();
    soilGrid()->setText(2, 1, "");
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(window->levelLabel->text().contains("нет ответа"));
    EXPECT_FALSE(window->toReportButton->isEnabled());

    // The ballast density is the engineer's to change, within what a ballast can weigh.
    soilGrid()->setText(2, 1, "10");
    window->densityEdit->setText("1e308");
    emit window->densityEdit->textEdited("1e308");
    EXPECT_EQ(window->concreteLabel->text(),
              "Плотность пригруза должна быть числом от 1100 до 25000 кг/м³.");
    window->densityEdit->setText("2000");
    emit window->densityEdit->textEdited("2000");
    EXPECT_TRUE(window->concreteLabel->text().contains("ρб = 2000 кг/м³, в 2,00 раза"))
        << window->concreteLabel->text().toStdString();
}

// A cone of height 0 cannot be computed with the water at its foot: no
// failure, named in words; the table says how far H0 moves and how the rows
// are ranked.
TEST_F(AnalysisTest, ALevelThatCannotBeComputedIsNamed)
{
    enterFreeWell({"247,7", "100,4", "114,7", "0,40", "0,93", "0,00", "0,43", "0,90", "0,70"});
    edit("Hkol")->setText("3,988");
    edit("UGV")->setText("0");
    tick(true);
    edit("Dop_m")->setText("486");
    AnalysisWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->levelLabel->text(),
              "Условие выполняется при любом уровне грунтовых вод (не рассчитывается при H0 = "
              "0,430 м: высота конуса равна нулю).");
    const QLabel* caption = nullptr;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy() == window->sensitivityTable)
            caption = label;
    }
    ASSERT_NE(caption, nullptr);
    EXPECT_TRUE(caption->text().contains(
        "уровень грунтовых вод ± 0,5 м (в пределах колодца, 0 ≤ H0 < H)"));
    EXPECT_EQ(window->sensitivityTable->columnCount(), 7);
}

// The sensitivity table is for reading: Tab and Shift+Tab go on from it.
TEST_F(AnalysisTest, TabLeavesTheSensitivityTable)
{
    AnalysisWindow* window = open();
    ASSERT_NE(window, nullptr);
    for (const auto& [key, next] : {std::pair{Qt::Key_Tab, static_cast<QWidget*>(window->toReportButton)},
                                    std::pair{Qt::Key_Backtab, static_cast<QWidget*>(window->densityEdit)}}) {
        window->sensitivityTable->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(window->sensitivityTable, key);
        EXPECT_EQ(window->focusWidget(), next);
    }
    window->close();
}

TEST_F(AnalysisTest, RefusedInputsAreRefusedAsByTheCalculation)
{
    edit("Hkol")->setText("");
    menuItem("Analiz")->trigger();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(form().analysisWindow(), nullptr);
}

// The title says whose answers the window shows: the list row's whose
// inputs the main window holds, or the inputs as typed.
TEST_F(AnalysisTest, TheTitleNamesTheWell)
{
    QTemporaryDir folder;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    QFile list(folder.filePath("line.csv"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("name;soil;diameter;H;H0\nК-1;песок;630;2;1,5\nК-2;песок;800;2;0,2\n"
               ";песок;630;2;1\n");
    list.close();
    AnalysisWindow* window = open();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->windowTitle(), "Анализ устойчивости — текущие данные");

    ASSERT_TRUE(form().wellLists().openList(list.fileName()));
    EXPECT_EQ(window->windowTitle(), "Анализ устойчивости — К-1");
    form().wellLists().panel()->chooseRow(1);
    EXPECT_EQ(window->windowTitle(), "Анализ устойчивости — К-2");
    edit("UGV")->setText("0,3");  // the row follows the inputs: still К-2
    EXPECT_EQ(window->windowTitle(), "Анализ устойчивости — К-2");
    form().wellLists().panel()->chooseRow(2);
    EXPECT_EQ(window->windowTitle(), "Анализ устойчивости — текущие данные") << "a row without a name";
    window->close();
}

// «В отчет»: the calculation, then the report with the appendix; saved as RTF
// and opened again, the chart is still a picture in the document.
TEST_F(AnalysisTest, ToReportAppendsTheAnswersWithTheChartAndTheyOutliveSaving)
{
    const TemplateFolder folder(FLOTATION_REPORT_TEMPLATE);
    enterFailingWell();
    AnalysisWindow* window = open();
    ASSERT_NE(window, nullptr);

    const QString file = folder.filePath("report.rtf");
    QString text;
    int pictures = -1;
    QTimer::singleShot(0, [&] {
        QCoreApplication::processEvents();  // the report is built once the window is up
        text = FormOtchet->RichEdit->toPlainText();
        pictures = pictureCount(*FormOtchet->RichEdit->document());
        dialogs.answerSave(file);
        FormOtchet->actions.MSave->trigger();
        FormOtchet->close();
    });
    window->toReportButton->click();

    EXPECT_TRUE(inVerdictState()) << "the report is of a calculation";
    EXPECT_TRUE(text.contains(QStringLiteral("Приложение. Запас устойчивости")))
        << (boxes.shown().empty() ? std::string() : boxes.shown()[0].text.toStdString());
    EXPECT_TRUE(text.contains("Требуемая дополнительная масса mдоп = "));
    EXPECT_TRUE(text.contains("уровень грунтовых вод ± 0,5 м (в пределах колодца, 0 ≤ H0 < H)"));
    EXPECT_EQ(pictures, 1);
    ASSERT_TRUE(QFile::exists(file));

    int reopenedPictures = -1;
    QTimer::singleShot(0, [&] {
        QCoreApplication::processEvents();
        dialogs.answerOpen(file);
        boxes.answerNext(ui::Answer::No);  // the fresh report need not be kept
        FormOtchet->actions.TBOpen->trigger();
        reopenedPictures = pictureCount(*FormOtchet->RichEdit->document());
        FormOtchet->RichEdit->document()->setModified(false);
        FormOtchet->close();
    });
    menuItem("Otchet")->trigger();
    EXPECT_EQ(reopenedPictures, 1);
}

// A report saved to a file, then «В отчет»: the new report is no file's, so
// «Сохранить» asks for a name and the earlier file stays as it was.
TEST_F(AnalysisTest, TheAppendedReportNeverOverwritesAnEarlierReportsFile)
{
    const TemplateFolder folder(FLOTATION_REPORT_TEMPLATE);
    const QString earlier = folder.filePath("первый.rtf");

    calculate();
    QTimer::singleShot(0, [&] {
        QCoreApplication::processEvents();
        dialogs.answerSave(earlier);
        FormOtchet->actions.MSave->trigger();
        FormOtchet->close();
    });
    click(control("ButOtch"));
    QFile file(earlier);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    file.close();

    enterFailingWell();
    AnalysisWindow* window = open();
    ASSERT_NE(window, nullptr);
    QTimer::singleShot(0, [&] {
        QCoreApplication::processEvents();
        dialogs.answerSave(std::nullopt);
        FormOtchet->actions.MSave->trigger();
        FormOtchet->close();
    });
    window->toReportButton->click();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), saved);
    // The well of the window's own inputs has no name: «Отчет» is offered.
    EXPECT_EQ(dialogs.saveDialogNames(),
              (std::vector<QString>{QStringLiteral("Отчет.rtf"), QStringLiteral("Отчет.rtf")}));
    window->close();
}

}  // namespace
