// The windows on the screens engineers have: a 1366 × 768 laptop, and a
// 1920 × 1080 one at 150 % scaling, which leaves 1280 × 680 beside the task
// bar. The program is built once for each (FLOTATION_SCREEN_WIDTH and
// _HEIGHT); every window starts within the screen, every button and the
// verdict in sight, and what does not fit scrolls.
#include "app/AnalysisWindow.h"
#include "app/StabilityChartView.h"
#include "app/WellListCommands.h"
#include "app/WellListModel.h"
#include "app/WellListPanel.h"
#include "report/editor/TFormOtchet.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/app/ScriptedListDialogs.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QTableView>
#include <QPrintPreviewDialog>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

namespace {

QRect available() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The part of `widget` that its window shows, in screen coordinates:
// whatever a scroll box or a parent cuts off is not shown.
QRect shownPart(const QWidget* widget)
{
    QRect part = widget->rect();
    const QWidget* at = widget;
    while (!at->isWindow()) {
        part.translate(at->pos());
        at = at->parentWidget();
        part &= at->rect();
    }
    return {at->mapToGlobal(part.topLeft()), part.size()};
}

std::string nameOf(const QWidget* widget)
{
    const QString name = widget->objectName().isEmpty() ? widget->accessibleName()
                                                         : widget->objectName();
    return (name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name)
        .toStdString();
}

// `widget` is shown, none of it cut off, all of it on the screen.
::testing::AssertionResult showsWhole(const QWidget* widget)
{
    if (!widget->isVisible())
        return ::testing::AssertionFailure() << nameOf(widget) << " is hidden";
    const QRect shown = shownPart(widget);
    if (shown.size() != widget->size())
        return ::testing::AssertionFailure() << nameOf(widget) << " shows " << shown.width()
                                             << " × " << shown.height() << " of "
                                             << widget->width() << " × " << widget->height();
    if (!available().contains(shown))
        return ::testing::AssertionFailure() << nameOf(widget) << " is off the screen";
    return ::testing::AssertionSuccess();
}

// The window, its frame included, lies on the screen.
::testing::AssertionResult onTheScreen(const QWidget* window)
{
    if (available().contains(window->frameGeometry()))
        return ::testing::AssertionSuccess();
    const QRect frame = window->frameGeometry();
    return ::testing::AssertionFailure()
           << nameOf(window) << " stands at " << frame.x() << ", " << frame.y() << ", "
           << frame.width() << " × " << frame.height();
}

// Every visible button of `window` shows whole.
void expectEveryButtonWhole(const QWidget* window)
{
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible()) {
            EXPECT_TRUE(showsWhole(button));
        }
    }
}

// The main window with the report template in the working folder and a
// list of a dozen wells at hand.
class SmallScreenTest : public MainWindowTest {
public:
    SmallScreenTest() { form().wellLists().setListDialogs(listDialogs); }

    void openList()
    {
        QFile list(folder.filePath("line.csv"));
        ASSERT_TRUE(list.open(QIODevice::WriteOnly));
        list.write("name;soil;diameter;H;H0;m_dop\n");
        for (int well = 1; well <= 12; ++well)
            list.write(QStringLiteral("К-%1;песок;%2;2,4;%3;\n")
                           .arg(well)
                           .arg(well % 3 == 0 ? 800 : 630)
                           .arg(well % 3 == 0 ? "0,2" : "1,5")
                           .toUtf8());
        list.close();
        listDialogs.openAnswers.push_back(list.fileName());
        menuItem("OpenList")->trigger();
        ASSERT_NE(form().wellLists().panel(), nullptr);
        QApplication::processEvents();
    }

    // Runs `check` on the modal window that `action` opens, then closes it.
    static void onModalWindowOpenedBy(const std::function<void()>& action,
                                      const std::function<void(QWidget&)>& check)
    {
        bool checked = false;
        QTimer::singleShot(0, [&] {
            QWidget* window = QApplication::activeModalWidget();
            ASSERT_NE(window, nullptr);
            QApplication::processEvents();
            check(*window);
            checked = true;
            window->close();
        });
        action();
        EXPECT_TRUE(checked);
    }

    const TemplateFolder folder{FLOTATION_REPORT_TEMPLATE};
    ScriptedListDialogs listDialogs;
};

TEST_F(SmallScreenTest, IsTheScreenTheTestIsBuiltFor)
{
    EXPECT_EQ(available(), QRect(0, 0, FLOTATION_SCREEN_WIDTH, FLOTATION_SCREEN_HEIGHT));
}

TEST_F(SmallScreenTest, MainWindowShowsEveryButtonAndTheVerdict)
{
    EXPECT_TRUE(onTheScreen(&form()));
    for (const char* name : {"Raschet", "Shema", "TipGrunta", "Dkol", "ParamGrunt", "HarakKol",
                             "Hkol", "UGV", "CheckDopM"})
        EXPECT_TRUE(showsWhole(control(name)));
    tick(true);
    EXPECT_TRUE(showsWhole(control("Dop_m")));

    calculate();
    ASSERT_TRUE(inVerdictState());
    for (const char* name : {"ButOtch", "RezPanel", "Vel_n", "Znak", "Rez"})
        EXPECT_TRUE(showsWhole(control(name)));
    expectEveryButtonWhole(&form());
}

// On a screen too short for the tables they scroll: every row and every
// column can be brought into sight, and a message about the last row takes
// the user there.
TEST_F(SmallScreenTest, TablesCutShortReachEveryRowAndColumn)
{
    choose(soilType(), 1);
    enterFreeWell({"33,9", "9,5", "1", "0,5", "0,5", "0,08", "0,3", "0,63", ""});
    for (InputGrid* grid : {soilGrid(), wellGrid()}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        EXPECT_FALSE(grid->horizontalScrollBar()->isVisible()) << "every column in sight";
        const QRect description = grid->visualRect(grid->model()->index(0, 3));
        EXPECT_LE(description.right(), grid->viewport()->width());
        const QModelIndex last = grid->model()->index(grid->dataRows() - 1, 1);
        grid->scrollTo(last);
        EXPECT_TRUE(grid->viewport()->rect().contains(grid->visualRect(last)));
    }

    for (int row = 1; row <= 6; ++row)
        soilGrid()->setText(row, 1, "20");
    boxes.clear();
    calculate();
    ASSERT_EQ(boxes.shown().size(), 1u);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->parentWidget(), wellGrid()->viewport()) << "the cell's editor is open";
    EXPECT_TRUE(showsWhole(editor));
}

// Made smaller than its tables allow, the window scrolls its controls, and
// Tab brings each into sight; it never gets narrower than its controls.
TEST_F(SmallScreenTest, AWindowMadeSmallScrollsItsControls)
{
    form().resize(100, 100);
    QApplication::processEvents();
    EXPECT_GE(form().width(), 432 + 200) << "the controls and a strip of the drawing";
    auto* panel = control<QScrollArea>("Panel1Scroll");
    EXPECT_TRUE(panel->verticalScrollBar()->isVisible());

    panel->verticalScrollBar()->setValue(0);
    ASSERT_FALSE(showsWhole(edit("UGV")));
    tabFrom(edit("Hkol"));
    EXPECT_EQ(QApplication::focusWidget(), edit("UGV"));
    EXPECT_TRUE(showsWhole(edit("UGV")));
}

// A designed line with its elevations: the blank drawing gives its width
// to the list, every column is in sight, and the words of the verdicts and
// the design answers show whole, wrapped in their cells.
TEST_F(SmallScreenTest, ANetworkShowsEveryColumnAndEveryWordOfItsWells)
{
    const QString network = folder.filePath("line.xml");
    ASSERT_TRUE(QFile::copy(FLOTATION_NETWORK_FIXTURES "/civil_network.xml", network));
    listDialogs.networkAnswers.push_back(network);
    // Below the bottom of КК-1, above those of the others.
    listDialogs.groundwaterAnswers.push_back(QStringLiteral("99,0"));
    menuItem("ImportNetwork")->trigger();
    WellListPanel* list = form().wellLists().panel();
    ASSERT_NE(list, nullptr);
    QTRY_VERIFY(!form().wellLists().model()->answersPending());
    QApplication::processEvents();

    EXPECT_TRUE(onTheScreen(&form()));
    EXPECT_TRUE(showsWhole(list));
    EXPECT_LT(control("ScrollBox1")->width(), 398) << "the blank drawing gave up its width";
    QTableView* table = list->table();
    QHeaderView* header = table->horizontalHeader();
    // The last elevation's column; a network's note stands after it.
    const int last = header->count() - 1;
    ASSERT_FALSE(table->isColumnHidden(last)) << "the elevations' columns";
    ASSERT_EQ(header->visualIndex(static_cast<int>(welltable::SummaryColumn::Note)), last);
    EXPECT_LE(header->sectionViewportPosition(last) + header->sectionSize(last),
              table->viewport()->width());

    const QFontMetrics metrics(table->font());
    const int margin = 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
    const QStringList words{QStringLiteral("вода ниже дна колодца — всплытия нет"),
                            QStringLiteral("не требуется"), QStringLiteral("выполняется")};
    QStringList seen;
    const QAbstractItemModel& wells = *table->model();
    for (int row = 0; row < wells.rowCount(); ++row) {
        if (form().wellLists().model()->result(row).result.state() == welltable::RowState::Failed)
            continue;  // a row that cannot be computed says why in its tooltip
        for (int column = 0; column <= last; ++column) {
            const QModelIndex cell = wells.index(row, column);
            const QString text = cell.data().toString();
            const QRect room = table->visualRect(cell).adjusted(margin / 2, 0, -margin / 2, 0);
            const QRect needed =
                metrics.boundingRect(QRect(QPoint(), QSize(room.width(), 1000)),
                                     Qt::TextWordWrap, text);
            EXPECT_LE(needed.width(), room.width()) << text.toStdString();
            seen << text;
            // A network's note is free text: it takes up to three lines,
            // and its tooltip holds the whole of it.
            if (column == static_cast<int>(welltable::SummaryColumn::Note)) {
                EXPECT_EQ(cell.data(Qt::ToolTipRole).toString(), text);
                continue;
            }
            EXPECT_LE(needed.height(), room.height()) << text.toStdString();
        }
    }
    for (const QString& word : words)
        EXPECT_TRUE(seen.contains(word)) << word.toStdString();
}

TEST_F(SmallScreenTest, AListOpensWithinTheScreenWithEveryColumnInSight)
{
    openList();
    EXPECT_TRUE(onTheScreen(&form()));
    WellListPanel* list = form().wellLists().panel();
    EXPECT_TRUE(showsWhole(list));
    QTableView* table = list->table();
    QHeaderView* header = table->horizontalHeader();
    const int last = header->count() - 1;
    EXPECT_LE(header->sectionViewportPosition(last) + header->sectionSize(last),
              table->viewport()->width())
        << "n_вс, the verdict and the design answers in sight";

    calculate();
    ASSERT_TRUE(inVerdictState());
    for (const char* name : {"ButOtch", "RezPanel", "Rez"})
        EXPECT_TRUE(showsWhole(control(name)));
    expectEveryButtonWhole(&form());
}

// The drawing of a 6 m well reaches 680 rows down; a pane shorter or
// narrower than the drawing scrolls to all of it.
TEST_F(SmallScreenTest, TheDrawingScrollsWhereThePaneIsSmallerThanIt)
{
    openList();
    edit("Hkol")->setText("6");
    edit("UGV")->setText("5");
    auto* pane = control<QScrollArea>("ScrollBox1");
    EXPECT_FALSE(pane->horizontalScrollBar()->isVisible()) << "nothing drawn yet";
    click(control("Shema"));
    ASSERT_FALSE(drawingIsBlank());
    QApplication::processEvents();
    EXPECT_LT(pane->width(), 398) << "the list takes width from the drawing";
    EXPECT_TRUE(pane->horizontalScrollBar()->isVisible());
    EXPECT_EQ(pane->verticalScrollBar()->isVisible(), pane->viewport()->height() < 680);
    if (pane->verticalScrollBar()->isVisible()) {
        EXPECT_GE(pane->verticalScrollBar()->maximum() + pane->viewport()->height(), 680);
    }
}

TEST_F(SmallScreenTest, AnalysisWindowShowsItsButtons)
{
    menuItem("Analiz")->trigger();
    AnalysisWindow* analysis = form().analysisWindow();
    ASSERT_NE(analysis, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(analysis));
    EXPECT_TRUE(onTheScreen(analysis));
    EXPECT_TRUE(showsWhole(analysis->toReportButton));
    EXPECT_TRUE(showsWhole(analysis->findChild<QPushButton*>("closeButton")));
    EXPECT_TRUE(showsWhole(analysis->chartView));
    EXPECT_TRUE(showsWhole(analysis->sensitivityTable));
    analysis->close();
}

TEST_F(SmallScreenTest, ReportWindowAndItsPreviewFitTheScreen)
{
    calculate();
    bool previewChecked = false;
    onModalWindowOpenedBy([&] { click(control("ButOtch")); }, [&](QWidget& report) {
        EXPECT_EQ(&report, FormOtchet);
        EXPECT_TRUE(onTheScreen(&report));
        expectEveryButtonWhole(&report);
        EXPECT_TRUE(showsWhole(FormOtchet->RichEdit));
        EXPECT_TRUE(showsWhole(FormOtchet->StatusBar1));
        onModalWindowOpenedBy([&] { FormOtchet->actions.ToolButton1->trigger(); },
                              [&](QWidget& preview) {
                                  EXPECT_NE(qobject_cast<QPrintPreviewDialog*>(&preview), nullptr);
                                  EXPECT_TRUE(onTheScreen(&preview));
                                  for (const QToolBar* bar : preview.findChildren<QToolBar*>())
                                      EXPECT_TRUE(showsWhole(bar));
                                  previewChecked = true;
                              });
    });
    EXPECT_TRUE(previewChecked);
}

// The preview's tool bar shows every command, «Печать» and «Параметры
// страницы» included, none behind its »» menu.
TEST_F(SmallScreenTest, ThePreviewShowsEveryCommandOfItsToolBar)
{
    calculate();
    onModalWindowOpenedBy([&] { click(control("ButOtch")); }, [&](QWidget&) {
        onModalWindowOpenedBy([&] { FormOtchet->actions.ToolButton1->trigger(); },
                              [&](QWidget& preview) {
                                  const auto* bar = preview.findChild<QToolBar*>();
                                  ASSERT_NE(bar, nullptr);
                                  for (QAction* command : bar->actions()) {
                                      if (command->isSeparator())
                                          continue;
                                      EXPECT_TRUE(showsWhole(bar->widgetForAction(command)))
                                          << command->text().toStdString();
                                  }
                              });
    });
}

}  // namespace
