// The main window as the user meets it: the state after start-up, the menu,
// the keyboard order, resizing, exit, the theory document and the windows
// it opens.
#include "tests/app/MainWindowFixture.h"

#include "app/TOProge.h"
#include "report/editor/TFormOtchet.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>

namespace {

const QStringList kSandValues{"18", "40", "22", "25", "20", "12"};
const QStringList kWell630{"33,9", "9,5", "1", "0,5", "0,5", "0,08", "0,3", "0,63", "0,5"};
const QStringList kHeader{"Параметр", "Значение", "Размерность", "Краткое описание"};

QStringList headerOf(const InputGrid* grid)
{
    QStringList texts;
    for (int column = 0; column < InputGrid::kColumns; ++column)
        texts << grid->text(0, column);
    return texts;
}

// Runs `action`, which opens a modal window, closes whatever modal window it
// opened and returns it.
QWidget* modalWindowOpenedBy(const std::function<void()>& action)
{
    QPointer<QWidget> opened;
    QTimer::singleShot(0, [&] {
        opened = QApplication::activeModalWidget();
        if (opened)
            opened->close();
    });
    action();
    return opened;
}

}  // namespace

TEST_F(MainWindowTest, StartsWithSandAnd630WellLockedAndNoResult)
{
    EXPECT_EQ(form().windowTitle(),
              "Проверка устойчивости колодца из полимерного материала на всплытие");
    EXPECT_EQ(soilType()->currentText(), "песок");
    EXPECT_EQ(diameter()->currentText(), "630");
    EXPECT_EQ(column(soilGrid(), 1), kSandValues);
    EXPECT_EQ(column(wellGrid(), 1), kWell630);
    EXPECT_FALSE(soilGrid()->isEnabled());
    EXPECT_FALSE(wellGrid()->isEnabled());
    EXPECT_EQ(edit("Hkol")->text(), "2");
    EXPECT_EQ(edit("UGV")->text(), "1,5");
    EXPECT_FALSE(control<QCheckBox>("CheckDopM")->isChecked());
    EXPECT_FALSE(edit("Dop_m")->isVisible());
    EXPECT_EQ(edit("Dop_m")->text(), "0");
    EXPECT_TRUE(inInputState());
    EXPECT_FLOAT_EQ(form().soilColourFactor, 0.04f);
    EXPECT_EQ(form().flotationCase(), calc::FlotationCase{});
    EXPECT_EQ(QApplication::focusWidget(), control("Raschet"));
}

TEST_F(MainWindowTest, GridsShowHeadersNamesUnitsAndDescriptions)
{
    EXPECT_EQ(headerOf(soilGrid()), kHeader);
    EXPECT_EQ(headerOf(wellGrid()), kHeader);
    EXPECT_EQ(column(soilGrid(), 0), QStringList(6, QString()));  // the symbols are drawn
    EXPECT_EQ(column(soilGrid(), 2),
              (QStringList{"кН/м^3", "град", "град", "град", "град", "кН/м^3"}));
    EXPECT_EQ(column(soilGrid(), 3).first(), "объемный вес грунта");
    EXPECT_EQ(column(soilGrid(), 3).last(), "объемный вес грунта зоны ГВ");
    EXPECT_EQ(column(wellGrid(), 0), (QStringList{"m_кин", "m_кол", "m_кон", "h_кин", "h_кол",
                                                  "h_кон", "h_тел", "D", "d"}));
    EXPECT_EQ(column(wellGrid(), 2),
              (QStringList{"кг", "кг", "кг", "м", "м", "м", "м", "м", "м"}));
    EXPECT_EQ(column(wellGrid(), 3).first(), "Масса кинеты");
    EXPECT_EQ(column(wellGrid(), 3).at(1), "Масса кольца  ");
    EXPECT_EQ(column(wellGrid(), 3).last(), "Наружный диаметр телескопа  ");

    for (InputGrid* grid : {soilGrid(), wellGrid()}) {
        EXPECT_EQ(grid->columnWidth(0), 60);
        EXPECT_EQ(grid->columnWidth(1), 60);
        EXPECT_EQ(grid->columnWidth(2), 80);
        EXPECT_EQ(grid->rowHeight(0), 15);
        EXPECT_EQ(grid->horizontalScrollBar()->isVisible(), false);
    }
    EXPECT_EQ(soilGrid()->columnWidth(3), 180);
    EXPECT_EQ(wellGrid()->columnWidth(3), 185);
}

TEST_F(MainWindowTest, ControlsStandAtTheirPlaces)
{
    const std::vector<std::pair<const char*, QRect>> places{
        {"TipGrunta", {80, 16, 105, 21}},   {"ParamGrunt", {8, 72, 393, 121}},
        {"Dkol", {128, 208, 97, 21}},       {"HarakKol", {8, 256, 393, 169}},
        {"PanelParam", {16, 432, 249, 89}}, {"Shema", {272, 440, 145, 265}},
        {"Raschet", {24, 528, 105, 73}},    {"ButOtch", {144, 528, 113, 73}},
        {"RezPanel", {24, 608, 233, 97}},   {"Hkol", {176, 12, 41, 21}},
        {"UGV", {176, 36, 41, 21}},         {"Dop_m", {176, 60, 41, 21}},
        {"CheckDopM", {8, 64, 161, 17}},
    };
    for (const auto& [name, place] : places)
        EXPECT_EQ(control(name)->geometry(), place) << name;
    EXPECT_EQ(control("Panel1")->width(), 432);
    EXPECT_EQ(control("ScrollBox1")->width(), 398);
    EXPECT_EQ(control("ScrollBox1")->height(), 716);
    EXPECT_EQ(form().drawingImage().size(), QSize(489, 1000));
    // The screen has room for the designed window: it stands where designed.
    EXPECT_EQ(form().pos(), QPoint(251, 162));
    EXPECT_EQ(form().centralWidget()->size(), QSize(830, 716));
}

TEST_F(MainWindowTest, ResizingMovesNoControlAndKeepsTheDrawingWidth)
{
    const QRect shema = control("Shema")->geometry();
    const QRect grid = soilGrid()->geometry();
    form().resize(form().width() + 150, form().height() + 120);
    QApplication::processEvents();
    EXPECT_EQ(control("Shema")->geometry(), shema);
    EXPECT_EQ(soilGrid()->geometry(), grid);
    EXPECT_EQ(control("Panel1")->width(), 432 + 150);
    EXPECT_EQ(control("ScrollBox1")->width(), 398);
    EXPECT_EQ(control("ScrollBox1")->height(), 716 + 120);
    EXPECT_EQ(control<QScrollArea>("ScrollBox1")->horizontalScrollBarPolicy(),
              Qt::ScrollBarAlwaysOff);
}

// Each caption reads as before; its first letter is the keyboard mnemonic,
// underlined while Alt is held.
TEST_F(MainWindowTest, MenuBarHasReportAnalysisHelpAndExit)
{
    const QList<QAction*> items = form().menuBar()->actions();
    ASSERT_EQ(items.size(), 5);
    EXPECT_EQ(items[0]->text(), "&Файл");
    ASSERT_NE(items[0]->menu(), nullptr);
    QStringList file;
    for (QAction* item : items[0]->menu()->actions()) {
        if (!item->isSeparator())
            file << item->text();
    }
    EXPECT_EQ(file, QStringList({"&Открыть список колодцев…", "&Импорт сети (LandXML, SWMM)…",
                                 "&Сохранить список",
                                 "Сохранить список &как…", "&Экспорт результатов…",
                                 "О&тчет по списку"}));
    EXPECT_EQ(items[1]->text(), "&Отчет ");
    EXPECT_FALSE(items[1]->isEnabled());
    EXPECT_EQ(items[2]->text(), "&Анализ");
    EXPECT_TRUE(items[2]->isEnabled());
    EXPECT_EQ(items[3]->text(), "&Справка");
    ASSERT_NE(items[3]->menu(), nullptr);
    const QList<QAction*> help = items[3]->menu()->actions();
    ASSERT_EQ(help.size(), 2);
    EXPECT_EQ(help[0]->text(), "&Теория");
    EXPECT_EQ(help[1]->text(), "&О программе");
    EXPECT_EQ(items[4]->text(), "&Выход");
}

// The menus keep the desktop's font whole, with nothing of the window's own
// font (its family, size and style hint) mixed in.
TEST_F(MainWindowTest, MenusDrawInTheDesktopsFont)
{
    const auto key = [](const QFont& font) { return font.key().toStdString(); };
    QMenuBar* bar = form().menuBar();
    EXPECT_NE(key(form().font()), key(QApplication::font()));
    EXPECT_EQ(key(bar->font()), key(QApplication::font(bar)));
    for (QAction* item : bar->actions()) {
        if (QMenu* menu = item->menu()) {
            EXPECT_EQ(key(menu->font()), key(QApplication::font(menu)))
                << item->text().toStdString();
        }
    }
}

// Enter presses the focused button, as Space does.
TEST_F(MainWindowTest, EnterPressesTheFocusedButton)
{
    control("Raschet")->setFocus();
    QTest::keyClick(control("Raschet"), Qt::Key_Return);
    ASSERT_TRUE(inVerdictState());
    QTest::keyClick(control("Shema"), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(drawingIsBlank());
    EXPECT_FALSE(control("Shema")->isVisible());
}

TEST_F(MainWindowTest, TabFollowsTheKeyboardOrder)
{
    // The grids take the focus only while they are open for entry, and the
    // additional-mass edit only while it is shown.
    choose(soilType(), 1);
    choose(diameter(), 3);
    tick(true);
    const std::vector<const char*> order{"Raschet", "TipGrunta", "ParamGrunt", "Dkol", "HarakKol",
                                         "Shema",   "Hkol",      "UGV",        "Dop_m",
                                         "CheckDopM"};
    control("Raschet")->setFocus(Qt::OtherFocusReason);
    for (size_t i = 1; i < order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        EXPECT_TRUE(focused == control(order[i]) || focused->parentWidget() == control(order[i]))
            << "after " << order[i - 1] << " came " << focused->objectName().toStdString();
    }
}

// Tab and Shift+Tab into an open table land on a value, so that typing
// goes into it, never on the name column.
TEST_F(MainWindowTest, TabIntoAnOpenTableLandsOnAValue)
{
    choose(soilType(), 1);
    choose(diameter(), 3);
    tabFrom(soilType());
    ASSERT_EQ(QApplication::focusWidget(), soilGrid());
    EXPECT_EQ(soilGrid()->currentColumn(), 1);
    QTest::keyClick(soilGrid(), Qt::Key_1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();  // the editor hands its text over after the key
    EXPECT_EQ(soilGrid()->text(soilGrid()->currentRow() + 1, 1), "17");

    wellGrid()->setCurrentCell(4, 0);  // a click left the name column current
    tabFrom(control("Shema"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    ASSERT_EQ(QApplication::focusWidget(), wellGrid()) << "Shift+Tab from the height";
    EXPECT_EQ(wellGrid()->currentRow(), 4);
    EXPECT_EQ(wellGrid()->currentColumn(), 1);
}

// Enter in the height, the groundwater level or the additional mass presses
// «Расчет ».
TEST_F(MainWindowTest, EnterInAnEditCalculates)
{
    tick(true);
    for (const char* name : {"Hkol", "UGV", "Dop_m"}) {
        SCOPED_TRACE(name);
        edit(name)->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(edit(name), Qt::Key_End);
        QTest::keyClick(edit(name), Qt::Key_Backspace);
        QTest::keyClick(edit(name), Qt::Key_3);
        ASSERT_TRUE(inInputState());
        boxes.clear();
        QTest::keyClick(edit(name), Qt::Key_Return);
        EXPECT_TRUE(inVerdictState());
        EXPECT_TRUE(boxes.shown().empty());
        EXPECT_EQ(QApplication::focusWidget(), edit(name)) << "the focus stays for the next value";
    }
}

TEST_F(MainWindowTest, ActivationFillsTheTablesOnlyOnce)
{
    choose(soilType(), 1);
    form().hide();
    form().show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form()));
    EXPECT_EQ(column(soilGrid(), 1), QStringList(6, QString()));
    EXPECT_TRUE(soilGrid()->isEnabled());
}

TEST_F(MainWindowTest, ExitAnsweredNoChangesNothing)
{
    calculate();
    const calc::FlotationCase before = form().flotationCase();
    boxes.answerNext(ui::Answer::No);
    menuItem("Exit")->trigger();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].kind, ui::ScriptedMessageBoxes::Kind::QuestionYesNo);
    EXPECT_EQ(boxes.shown()[0].text, "Действительно закрыть приложение?");
    EXPECT_TRUE(form().isVisible());
    EXPECT_TRUE(inVerdictState());
    EXPECT_EQ(form().flotationCase(), before);
    EXPECT_EQ(column(soilGrid(), 1), kSandValues);
}

TEST_F(MainWindowTest, ExitAnsweredYesClosesTheWindow)
{
    boxes.answerNext(ui::Answer::Yes);
    menuItem("Exit")->trigger();
    EXPECT_FALSE(form().isVisible());
}

TEST_F(MainWindowTest, ClosingByTheFrameAsksNothing)
{
    form().close();
    EXPECT_FALSE(form().isVisible());
    EXPECT_TRUE(boxes.shown().empty());
}

// Receives what "Теория" hands to the desktop.
class DocumentOpener : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

TEST_F(MainWindowTest, TheoryOpensTheDocumentFromTheWorkingFolder)
{
    form().setChmViewerCheck([] { return true; });
    DocumentOpener opener;
    QDesktopServices::setUrlHandler("file", &opener, "open");
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());

    menuItem("N2")->trigger();  // no document: nothing happens
    EXPECT_TRUE(opener.opened.isEmpty());

    QFile document(folder.filePath("Teoria.chm"));
    ASSERT_TRUE(document.open(QIODevice::WriteOnly));
    document.close();
    menuItem("N2")->trigger();
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_EQ(QFileInfo(opener.opened[0].toLocalFile()).canonicalFilePath(),
              QFileInfo(document.fileName()).canonicalFilePath());

    QDir::setCurrent(previous);
    QDesktopServices::unsetUrlHandler("file");
    EXPECT_TRUE(boxes.shown().empty());
    EXPECT_TRUE(inInputState());
}

// Without a CHM viewer, «Теория» says what to install, and offers the same
// pages in the browser where they are installed.
TEST_F(MainWindowTest, TheoryWithoutAViewerSaysSoAndOffersThePages)
{
    form().setChmViewerCheck([] { return false; });
    DocumentOpener opener;
    QDesktopServices::setUrlHandler("file", &opener, "open");
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(folder.path());
    const auto place = [&folder](const QString& name) {
        QDir(folder.path()).mkpath(QFileInfo(name).path());
        QFile file(folder.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    };
    place("Teoria.chm");
    const QString noViewer = "Для справки «Teoria.chm» нужна программа просмотра файлов CHM, "
                             "например xCHM (пакет xchm).";

    menuItem("N2")->trigger();
    using Kind = ui::ScriptedMessageBoxes::Kind;
    expectOneBox(Kind::Information, noViewer);

    place("theory/index.html");
    boxes.clear();
    boxes.answerNext(ui::Answer::Yes);
    menuItem("N2")->trigger();
    expectOneBox(Kind::QuestionYesNo, noViewer + "\n\nОткрыть страницы справки в браузере?");
    ASSERT_EQ(opener.opened.size(), 1);
    EXPECT_TRUE(opener.opened[0].toLocalFile().endsWith("theory/index.html"));

    QDir::setCurrent(previous);
    QDesktopServices::unsetUrlHandler("file");
}

TEST_F(MainWindowTest, ReportButtonAndMenuItemOpenTheSameReportWindow)
{
    calculate();
    const calc::FlotationCase computed = form().flotationCase();
    QWidget* byButton = modalWindowOpenedBy([&] { click(control("ButOtch")); });
    QWidget* byMenu = modalWindowOpenedBy([&] { menuItem("Otchet")->trigger(); });
    EXPECT_EQ(byButton, FormOtchet);
    EXPECT_EQ(byMenu, FormOtchet);
    EXPECT_EQ(FormOtchet->windowTitle(), "Отчет ");
    // The designed place, where the screen has room for it: the frame's
    // corner, as the main window's.
    EXPECT_EQ(FormOtchet->pos(), QPoint(180, 198));
    EXPECT_EQ(FormOtchet->size(), QSize(936, 640));
    EXPECT_TRUE(inVerdictState());

    const ReportInputs inputs = FormOtchet->currentInputs();
    EXPECT_EQ(inputs.flotationCase, computed);
    EXPECT_EQ(inputs.soilTypeText, "песок");
    EXPECT_EQ(inputs.diameterText, "630");
    EXPECT_FALSE(inputs.extraMassOn);
}

TEST_F(MainWindowTest, AboutWindowShowsTheSameContentEachTimeAndChangesNothing)
{
    calculate();
    const calc::FlotationCase computed = form().flotationCase();
    for (int time = 0; time < 2; ++time) {
        QWidget* about = modalWindowOpenedBy([&] { menuItem("N3")->trigger(); });
        ASSERT_EQ(about, OProge);
        EXPECT_EQ(OProge->windowTitle(), "О программе");
        EXPECT_EQ(OProge->Label2->text(), "© ПолиКолодец, 2026 (www.polykolodets.example)");
        EXPECT_FALSE(OProge->Image1->pixmap().isNull());
        EXPECT_FALSE(OProge->isVisible());
    }
    EXPECT_TRUE(inVerdictState());
    EXPECT_EQ(form().flotationCase(), computed);
}

TEST_F(MainWindowTest, EveryControlCarriesAnAccessibleName)
{
    const std::vector<std::pair<const char*, QString>> names{
        {"Raschet", "Расчет "},
        {"ButOtch", "Отчет "},
        {"Shema", "Рисунок  колодца"},
        {"TipGrunta", "Тип грунта"},
        {"Dkol", "Диаметр колодца"},
        {"ParamGrunt", "Параметры грунта"},
        {"HarakKol", "Массово-габаритные характеристики колодца"},
        {"Hkol", "Высота колодца"},
        {"UGV", "Уровень грунтовых вод"},
        {"CheckDopM", "Дополнительная масса"},
        {"Vel_n", "n_вс"},
        {"Rez", "Результат"},
    };
    for (const auto& [name, accessible] : names)
        EXPECT_EQ(control(name)->accessibleName(), accessible) << name;
    EXPECT_FALSE(edit("Dop_m")->accessibleName().isEmpty());
}

#include "MainWindow_test.moc"
