#include "app/WellListCommands.h"
#include "app/WellListModel.h"
#include "app/WellListPanel.h"
#include "lists/ListFiles.h"
#include "report/editor/TFormOtchet.h"
#include "design/DesignTexts.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/app/ScriptedListDialogs.h"
#include "tests/support/ScratchFolder.h"
#include "welltable/SheetRecords.h"
#include "tests/support/WholeSheet.h"

#include <xlsxwriter.h>

#include <QDockWidget>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QApplication>
#include <QBrush>
#include <QTableView>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolButton>

#include <fstream>
#include <iterator>

namespace {

using ui::Answer;
using Kind = ui::ScriptedMessageBoxes::Kind;

// The main window with a scratch folder for its lists, its own settings and
// scripted file dialogs.
class WellListWindowTest : public MainWindowTest {
public:
    WellListWindowTest()
    {
        std::filesystem::create_directories(scratch.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                           QString::fromStdString((scratch.path() / "settings").string()));
        form().wellLists().setListDialogs(listDialogs);
    }

    QString path(const char* name) const
    {
        return QString::fromStdString((scratch.path() / name).string());
    }
    // A list of `count` wells: every third one the 800 mm well with the
    // groundwater at 0,2 m, which fails the check; every fifth with free soil
    // and an additional mass.
    QString writeList(const char* name, int count)
    {
        std::string text = "name;soil;gamma;phi;phi0;phi_gw;phi0_gw;gamma_gw;diameter;H;H0;m_dop\n";
        for (int i = 1; i <= count; ++i) {
            const bool failing = i % 3 == 0, free = i % 5 == 0;
            text += "К-" + std::to_string(i) + ";" +
                    (free ? "произвольный;17;35;20;24;18;11" : "песок;;;;;;") + ";" +
                    (failing ? "800;2;0,2" : "630;2," + std::to_string(i % 10) + ";1,5") + ";" +
                    (free ? "40" : "") + "\n";
        }
        const QString file = path(name);
        std::ofstream(file.toStdString(), std::ios::binary) << text;
        return file;
    }
    // «Импорт сети…» of the test's network, «line.xml» in the folder, with
    // the line's groundwater at `elevation`.
    void importNetwork(const QString& elevation)
    {
        const QString network = path("line.xml");
        if (!QFile::exists(network)) {
            ASSERT_TRUE(QFile::copy(FLOTATION_NETWORK_FIXTURES "/civil_network.xml", network));
        }
        listDialogs.networkAnswers.push_back(network);
        listDialogs.groundwaterAnswers.push_back(elevation);
        menuItem("ImportNetwork")->trigger();
    }
    static std::string read(const QString& file)
    {
        std::ifstream input(file.toStdString(), std::ios::binary);
        return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    }

    WellListPanel* panel() const { return form().wellLists().panel(); }
    WellListModel& model() const { return *form().wellLists().model(); }
    QTableView* table() const { return panel()->table(); }
    QString cell(int row, int column) const { return model().index(row, column).data().toString(); }
    QColor background(int row, int column) const
    {
        return model().index(row, column).data(Qt::BackgroundRole).value<QBrush>().color();
    }
    void chooseRow(int row)
    {
        const QRect place = table()->visualRect(model().index(row, 1));
        QTest::mouseClick(table()->viewport(), Qt::LeftButton, {}, place.center());
    }
    void typeInto(const char* name, const QString& text)
    {
        QLineEdit* line = edit(name);
        line->setFocus();
        line->selectAll();
        QTest::keyClicks(line, text);
    }

    // A workbook whose first sheet is a title page and whose second,
    // «Колодцы», holds `list` with its numbers as number cells, written by
    // the workbook library itself.
    static void writeTwoSheetBook(const QString& file, const lists::WellList& list)
    {
        lxw_workbook* book = workbook_new(file.toUtf8().constData());
        worksheet_write_string(workbook_add_worksheet(book, "Титул"), 0, 0, "Канализация, участок 3", nullptr);
        lxw_worksheet* sheet = workbook_add_worksheet(book, "Колодцы");
        // The well's own inputs, as a line typed in Excel holds them.
        for (size_t c = 0; c < welltable::kWellInputColumnCount; ++c)
            worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), welltable::kColumnNames[c].data(), nullptr);
        for (size_t r = 0; r < list.rowCount(); ++r) {
            for (size_t c = 0; c < welltable::kWellInputColumnCount; ++c) {
                const std::string& text = list.row(r)[c];
                const auto row = static_cast<lxw_row_t>(r + 1);
                const auto column = static_cast<lxw_col_t>(c);
                QString pointed = QString::fromStdString(text).replace(QLatin1Char(','), QLatin1Char('.'));
                bool number = false;
                const double value = pointed.toDouble(&number);
                // "2,0" stays a text: as a number Excel shows it "2".
                if (number && welltable::numberCellText(value) == text)
                    worksheet_write_number(sheet, row, column, value, nullptr);
                else if (!text.empty())
                    worksheet_write_string(sheet, row, column, text.c_str(), nullptr);
            }
        }
        ASSERT_EQ(workbook_close(book), LXW_NO_ERROR);
    }

    testsupport::ScratchFolder scratch;
    ScriptedListDialogs listDialogs;
    static constexpr int kVerdictColumn = 6;
};

TEST_F(WellListWindowTest, OpeningShowsThePanelBesideTheUnmovedControls)
{
    const QRect panel1 = control("Panel1")->geometry();
    const QRect drawing = control("ScrollBox1")->geometry();
    const int width = form().width();
    listDialogs.openAnswers.push_back(writeList("line.csv", 50));
    menuItem("OpenList")->trigger();

    ASSERT_NE(panel(), nullptr);
    EXPECT_TRUE(panel()->isVisible());
    EXPECT_EQ(panel()->windowTitle(), "Колодцы");
    EXPECT_EQ(model().rowCount(), 50);
    EXPECT_GT(form().width(), width);
    QTRY_COMPARE(control("Panel1")->geometry(), panel1);
    EXPECT_EQ(control("ScrollBox1")->geometry(), drawing);
    EXPECT_TRUE(form().windowTitle().endsWith(" — line.csv"));
    EXPECT_TRUE(boxes.shown().empty());
    // Every third well fails, and its row says so in red.
    EXPECT_EQ(cell(2, 6), "не выполняется");
    EXPECT_EQ(background(2, 0), QColor(255, 200, 200));
    EXPECT_EQ(cell(0, 6), "выполняется");
    // The design answers are found on other threads and fill in as they come.
    QTRY_VERIFY(!model().answersPending());
    EXPECT_EQ(cell(2, 7).toStdString(), "31,8");
    EXPECT_EQ(cell(2, 7), QString::fromStdString(design::requiredMassText(
                              model().result(2).result.design.mass)));
    EXPECT_TRUE(menuItem("SaveList")->isEnabled());
}

// Rows moved, edited and deleted while the answers are still being found
// end up with the answers of what they hold.
TEST_F(WellListWindowTest, AnswersFoundMeanwhileLandOnTheirRows)
{
    listDialogs.openAnswers.push_back(writeList("line.csv", 400));
    menuItem("OpenList")->trigger();
    ASSERT_TRUE(model().answersPending()) << "the list is long enough to see them pending";
    EXPECT_EQ(cell(399, 7), "…");
    QTest::mouseClick(panel()->findChild<QToolButton*>("MoveWellDown"), Qt::LeftButton);
    chooseRow(5);
    typeInto("Hkol", "3,5");
    chooseRow(7);
    QTest::mouseClick(panel()->findChild<QToolButton*>("DeleteWell"), Qt::LeftButton);

    QTRY_VERIFY_WITH_TIMEOUT(!model().answersPending(), 20'000);
    ASSERT_EQ(model().rowCount(), 399);
    for (int row = 0; row < model().rowCount(); ++row) {
        const welltable::RowResult expected =
            welltable::evaluateRow(model().list().row(static_cast<size_t>(row)), row + 2);
        EXPECT_EQ(cell(row, 7), QString::fromStdString(design::requiredMassText(expected.design.mass)))
            << "row " << row;
        EXPECT_EQ(cell(row, 8), QString::fromStdString(design::criticalLevelText(expected.design.level)))
            << "row " << row;
    }
}

// What the input controls show once a row is chosen.
struct Loaded {
    int row;
    QString soilType, diameter, height, level;
    bool extraMass;
    QString firstSoilValue, firstWellValue;
};

class RowsLoaded : public WellListWindowTest, public ::testing::WithParamInterface<Loaded> {};

TEST_P(RowsLoaded, AsIfTyped)
{
    listDialogs.openAnswers.push_back(writeList("line.csv", 50));
    menuItem("OpenList")->trigger();
    const Loaded& expected = GetParam();
    chooseRow(expected.row);
    EXPECT_EQ(soilType()->currentText(), expected.soilType);
    EXPECT_EQ(diameter()->currentText(), expected.diameter);
    EXPECT_EQ(soilGrid()->isEnabled(), expected.soilType == "произвольный");
    EXPECT_EQ(edit("Hkol")->text(), expected.height);
    EXPECT_EQ(edit("UGV")->text(), expected.level);
    EXPECT_EQ(control<QCheckBox>("CheckDopM")->isChecked(), expected.extraMass);
    EXPECT_EQ(edit("Dop_m")->isVisible(), expected.extraMass);
    EXPECT_EQ(soilGrid()->text(1, 1), expected.firstSoilValue);
    EXPECT_EQ(wellGrid()->text(1, 1), expected.firstWellValue);
    // «Расчет » works on the row: the verdict matches the list's.
    calculate();
    ASSERT_TRUE(inVerdictState());
    EXPECT_EQ(form().flotationCase(), model().result(expected.row).result.record);
    EXPECT_TRUE(boxes.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(
    WellListWindow, RowsLoaded,
    ::testing::Values(Loaded{0, "песок", "630", "2,1", "1,5", false, "18", "33,9"},
                      Loaded{2, "песок", "800", "2", "0,2", false, "18", "48,5"},
                      Loaded{4, "произвольный", "630", "2,5", "1,5", true, "17", "33,9"},
                      Loaded{44, "произвольный", "800", "2", "0,2", true, "17", "48,5"}),
    [](const auto& info) { return "Row" + std::to_string(info.param.row + 1); });

TEST_F(WellListWindowTest, EditingAnInputUpdatesTheRowAndItsResult)
{
    listDialogs.openAnswers.push_back(writeList("line.csv", 5));
    menuItem("OpenList")->trigger();
    chooseRow(2);
    ASSERT_EQ(cell(2, 6), "не выполняется");
    typeInto("UGV", "1,9");
    EXPECT_EQ(model().list().cell(2, welltable::Column::H0), "1,9");
    EXPECT_EQ(cell(2, 3), "1,9");
    EXPECT_EQ(cell(2, 6), "выполняется, так как (Gk+Ggr)>F");
    EXPECT_TRUE(model().list().modified());
    EXPECT_TRUE(form().windowTitle().endsWith(" *"));
    // The diameter box and the switch go into the row too.
    choose(diameter(), 2);
    tick(true);
    typeInto("Dop_m", "25");
    const welltable::Row& row = model().list().row(2);
    EXPECT_EQ(welltable::cellOf(row, welltable::Column::Diameter), "1000");
    EXPECT_EQ(welltable::cellOf(row, welltable::Column::MDop), "25");
    EXPECT_EQ(welltable::cellOf(row, welltable::Column::Name), "К-3");
    // The other rows stay as they were.
    EXPECT_EQ(model().list().cell(1, welltable::Column::H0), "1,5");
}

TEST_F(WellListWindowTest, RowsAreAddedDuplicatedDeletedAndMoved)
{
    listDialogs.openAnswers.push_back(writeList("line.csv", 3));
    menuItem("OpenList")->trigger();
    auto names = [this] {
        QStringList names;
        for (int row = 0; row < model().rowCount(); ++row)
            names << cell(row, 0);
        return names;
    };
    chooseRow(0);
    click(control("AddWell"));
    EXPECT_EQ(names(), QStringList({"К-1", "Колодец 4", "К-2", "К-3"}));
    EXPECT_EQ(panel()->currentRow(), 1);
    EXPECT_EQ(diameter()->currentText(), "630");
    chooseRow(2);
    click(control("DuplicateWell"));
    EXPECT_EQ(names(), QStringList({"К-1", "Колодец 4", "К-2", "К-2 (копия)", "К-3"}));
    click(control("MoveWellUp"));
    click(control("MoveWellUp"));
    EXPECT_EQ(names(), QStringList({"К-1", "К-2 (копия)", "Колодец 4", "К-2", "К-3"}));
    EXPECT_EQ(panel()->currentRow(), 1);
    click(control("MoveWellDown"));
    EXPECT_EQ(names(), QStringList({"К-1", "Колодец 4", "К-2 (копия)", "К-2", "К-3"}));
    click(control("DeleteWell"));
    EXPECT_EQ(names(), QStringList({"К-1", "Колодец 4", "К-2", "К-3"}));
    EXPECT_EQ(model().list().rowCount(), 4u);
    EXPECT_TRUE(model().list().modified());

    // «Удалить» asks nothing: Ctrl+Z in the panel brings the well back at
    // its place, with its inputs and its result.
    chooseRow(1);
    const welltable::Row deleted = model().list().row(1);
    click(control("DeleteWell"));
    EXPECT_EQ(names(), QStringList({"К-1", "К-2", "К-3"}));
    EXPECT_TRUE(boxes.shown().empty());
    QTest::keyClick(table(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(names(), QStringList({"К-1", "Колодец 4", "К-2", "К-3"}));
    EXPECT_EQ(model().list().row(1), deleted);
    EXPECT_EQ(panel()->currentRow(), 1);
    EXPECT_EQ(cell(1, kVerdictColumn), "выполняется");
}

// D, H, H0 and m_доп are edited in the table as in a spreadsheet: typing
// starts the edit (never a jump to a row that starts with what was typed),
// Enter takes the value, and the row, its result and the window follow.
TEST_F(WellListWindowTest, InputsAreEditedInTheTable)
{
    listDialogs.openAnswers.push_back(writeList("line.csv", 6));
    menuItem("OpenList")->trigger();
    QTRY_VERIFY(!model().answersPending());
    chooseRow(1);
    const int heightColumn = 2, levelColumn = 3;
    table()->setCurrentIndex(model().index(1, heightColumn));
    QTest::keyClicks(table(), "5");
    auto* editor = table()->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr) << "typing begins an edit";
    EXPECT_EQ(editor->text(), "5");
    QTest::keyClick(editor, Qt::Key_Enter);
    QCoreApplication::processEvents();  // the delegate commits on the next turn
    EXPECT_EQ(panel()->currentRow(), 1) << "no jump to a row whose H starts with 5";
    EXPECT_EQ(model().list().cell(1, welltable::Column::H), "5");
    EXPECT_EQ(edit("Hkol")->text(), "5") << "the window shows the row as edited";
    EXPECT_TRUE(model().list().modified());

    // A typing slip: the row says why, naming the file's column, in red.
    ASSERT_TRUE(model().setData(model().index(1, levelColumn), QStringLiteral("пять")));
    EXPECT_EQ(cell(1, kVerdictColumn), "строка 3, столбец «H0»: значение «пять» не является числом");
    EXPECT_EQ(background(1, 0), QColor(255, 200, 200));
    // The results and the answers are not editable.
    EXPECT_FALSE(model().flags(model().index(1, kVerdictColumn)) & Qt::ItemIsEditable);
}

// The table is no Tab trap: Tab goes on to the next control.
TEST_F(WellListWindowTest, TabLeavesTheListTable)
{
    listDialogs.openAnswers.push_back(writeList("line.csv", 3));
    menuItem("OpenList")->trigger();
    table()->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(table(), Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), table());
}

TEST_F(WellListWindowTest, SavedListReopensIdentical)
{
    const QString file = writeList("line.csv", 50);
    listDialogs.openAnswers.push_back(file);
    menuItem("OpenList")->trigger();
    chooseRow(7);
    typeInto("Hkol", "2,75");
    menuItem("SaveList")->trigger();
    EXPECT_FALSE(model().list().modified());
    EXPECT_FALSE(form().windowTitle().endsWith(" *"));
    const std::string saved = read(file);
    // The file's own columns, in its order.
    EXPECT_EQ(saved.rfind("\xEF\xBB\xBFname;soil;gamma;phi;phi0;phi_gw;phi0_gw;gamma_gw;diameter;H;H0;m_dop\r\n", 0), 0u);
    EXPECT_NE(saved.find("К-8;песок;;;;;;;630;2,75;1,5;\r\n"), std::string::npos);

    EXPECT_TRUE(form().wellLists().openList(file));
    listDialogs.saveAnswers.push_back(path("copy.csv"));
    menuItem("SaveListAs")->trigger();
    EXPECT_EQ(read(path("copy.csv")), saved);
    EXPECT_EQ(form().wellLists().listPath(), path("copy.csv"));
    EXPECT_EQ(form().wellLists().recentLists(), QStringList({path("copy.csv"), file}));
}

TEST_F(WellListWindowTest, ExportWritesTheResultsOfEveryRow)
{
    listDialogs.openAnswers.push_back(writeList("line.csv", 6));
    menuItem("OpenList")->trigger();
    listDialogs.resultsAnswers.push_back(path("results.csv"));
    menuItem("ExportResults")->trigger();
    EXPECT_EQ(listDialogs.opened.back(), path("line-результаты.xlsx"));
    const std::string results = read(path("results.csv"));
    // Each well's inputs under the list's names, then the results.
    EXPECT_EQ(results.rfind("\xEF\xBB\xBFname;soil;gamma;phi;phi0;phi_gw;phi0_gw;gamma_gw;diameter;H;H0;"
                            "m_dop;waterZone;N;G_k;G_gr;F;T;n;sign;verdict;error;"
                            "m_dop_required;m_dop_concrete;H0_critical\n",
                            0),
              0u);
    EXPECT_EQ(std::count(results.begin(), results.end(), '\n'), 7);
    EXPECT_NE(results.find("\nК-3;"), std::string::npos);
    EXPECT_NE(results.find(";не выполняется;"), std::string::npos);
    EXPECT_FALSE(model().list().modified());
}

// A line kept in Excel: the list opens from the sheet the user picks, is
// never written back over the workbook without a new name, saves as a
// workbook that reopens identical, and exports its results as a workbook.
TEST_F(WellListWindowTest, WorkbookListsOpenFromTheChosenSheetAndSaveUnderANewName)
{
    const QString csv = writeList("line.csv", 50);
    ASSERT_TRUE(form().wellLists().openList(csv));
    const lists::WellList typed = model().list();
    const QString book = path("line.xlsx");
    writeTwoSheetBook(book, typed);

    listDialogs.sheetAnswers.push_back(QStringLiteral("Колодцы"));
    listDialogs.openAnswers.push_back(book);
    menuItem("OpenList")->trigger();
    EXPECT_EQ(listDialogs.sheetsOffered, QStringList({"Титул", "Колодцы"}));
    ASSERT_EQ(form().wellLists().listPath(), book);
    ASSERT_EQ(model().list().rowCount(), 50u);
    for (size_t r = 0; r < typed.rowCount(); ++r)
        EXPECT_EQ(model().list().row(r), typed.row(r)) << "row " << r;
    EXPECT_EQ(cell(2, kVerdictColumn), "не выполняется");

    chooseRow(7);
    typeInto("Hkol", "2,75");
    const std::string bookBytes = read(book);
    menuItem("SaveList")->trigger();  // cancelled: the workbook stays as it was
    EXPECT_EQ(listDialogs.opened.back(), path("line.csv"));
    EXPECT_EQ(read(book), bookBytes);
    EXPECT_TRUE(model().list().modified());

    listDialogs.saveAnswers.push_back(path("saved.xlsx"));
    menuItem("SaveList")->trigger();
    EXPECT_FALSE(model().list().modified());
    const lists::WellList saved = model().list();
    ASSERT_TRUE(form().wellLists().openList(path("saved.xlsx")));
    for (size_t r = 0; r < saved.rowCount(); ++r)
        EXPECT_EQ(model().list().row(r), saved.row(r)) << "row " << r;
    EXPECT_EQ(model().list().cell(7, welltable::Column::H), "2,75");

    listDialogs.resultsAnswers.push_back(path("results.xlsx"));
    menuItem("ExportResults")->trigger();
    EXPECT_EQ(listDialogs.opened.back(), path("saved-результаты.xlsx"));
    const testsupport::WholeSheet results = testsupport::readWholeSheet(path("results.xlsx").toStdString());
    ASSERT_EQ(results.rows.size(), 51u);
    EXPECT_EQ(results.rows[3][0].text, "К-3");
    // The 21 input columns of the book come first: n is the 28th column.
    EXPECT_EQ(results.rows[0][27].text, "n");
    EXPECT_EQ(results.rows[3][27].kind, spreadsheet::SheetCell::Kind::Number);
    EXPECT_EQ(results.rows[3][29].text, "не выполняется");
}

// A designed line opens as a new list: the dialog says what the file holds,
// every well takes the line's groundwater elevation, the list is unsaved
// and saving asks for a table beside the network file.
TEST_F(WellListWindowTest, ImportsANetworkAsANewUnsavedList)
{
    importNetwork(QStringLiteral("99,5"));
    EXPECT_EQ(listDialogs.networkFound,
              "сетей: 2, колодцев: 6, пропущено структур без тела колодца: 2");
    ASSERT_NE(panel(), nullptr);
    ASSERT_EQ(model().list().rowCount(), 6u);
    EXPECT_EQ(model().list().cell(0, welltable::Column::ZGw), "99,5");
    EXPECT_TRUE(model().list().modified());
    EXPECT_EQ(cell(0, 0), "КК-1");
    EXPECT_EQ(cell(0, 2), "3,20") << "H from the elevations";
    EXPECT_EQ(cell(0, 3), "2,80") << "H0 from the line's groundwater";
    EXPECT_EQ(model().index(0, 2).data(Qt::ToolTipRole).toString(),
              "Отметка земли 102,30 − отметка дна 99,10");
    // The elevations' columns show for a line that has them, and edit it.
    constexpr int kNoteColumn = 9, kGroundColumn = 10, kWaterColumn = 12;
    EXPECT_FALSE(table()->isColumnHidden(kGroundColumn));
    EXPECT_FALSE(table()->isColumnHidden(kNoteColumn)) << "what the network says of its wells";
    EXPECT_EQ(cell(0, kGroundColumn), "102,30");
    ASSERT_TRUE(model().setData(model().index(0, kWaterColumn), QStringLiteral("101,3")));
    EXPECT_EQ(cell(0, 3), "1,00") << "H0 follows the groundwater elevation";
    EXPECT_EQ(cell(0, kVerdictColumn), "выполняется");
    ASSERT_EQ(boxes.shown().size(), 1u) << "the three wells that cannot be checked";

    listDialogs.saveAnswers.push_back(path("line.csv"));
    menuItem("SaveList")->trigger();
    EXPECT_EQ(listDialogs.opened.back(), path("line.csv"));
    EXPECT_FALSE(model().list().modified());
    const std::string saved = read(path("line.csv"));
    EXPECT_EQ(saved.rfind("\xEF\xBB\xBFИмя;Сеть;Диаметр;Отметка земли;Отметка дна;"
                                           "Примечание;Отметка УГВ\r\n",
                                           0),
              0u) << saved;

    // A groundwater elevation that is no number: said, and nothing opens.
    importNetwork(QStringLiteral("99.5.1"));
    ASSERT_EQ(boxes.shown().size(), 2u);
    EXPECT_EQ(form().wellLists().listPath(), path("line.csv"));

    ASSERT_TRUE(form().wellLists().openList(writeList("typed.csv", 3)));
    EXPECT_TRUE(table()->isColumnHidden(kGroundColumn))
        << "a list without elevations has no columns for them";
    EXPECT_TRUE(table()->isColumnHidden(kNoteColumn)) << "nor one for notes";
}

TEST_F(WellListWindowTest, AWorkbookThatIsNoneIsRefusedByName)
{
    std::ofstream(path("wells.xlsx").toStdString()) << "name;H0\n";
    listDialogs.openAnswers.push_back(path("wells.xlsx"));
    menuItem("OpenList")->trigger();
    EXPECT_EQ(form().wellLists().panel(), nullptr);
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].kind, Kind::Error);
    EXPECT_TRUE(boxes.shown()[0].text.contains("wells.xlsx") &&
                boxes.shown()[0].text.contains("не является книгой Excel"))
        << boxes.shown()[0].text.toStdString();
}

// A well of an imported line in the window: typing its H or H0 and
// pressing Enter never drops its elevations or its network. A level that
// disagrees with them is said under the list, as when it is typed into the
// list's table; typed back, the elevations give it again, and the list is
// saved with every elevation.
TEST_F(WellListWindowTest, TypingALevelOfAnImportedWellKeepsItsElevations)
{
    importNetwork(QStringLiteral("99,5"));
    ASSERT_NE(panel(), nullptr);
    const welltable::Row imported = model().list().row(0);
    ASSERT_EQ(welltable::cellOf(imported, welltable::Column::ZBottom), "99,10");
    chooseRow(0);
    ASSERT_EQ(edit("Hkol")->text(), "3,20");
    auto* problem = panel()->findChild<QLabel*>(QStringLiteral("WellListProblem"));
    ASSERT_NE(problem, nullptr);

    typeInto("Hkol", "3,5");
    QTest::keyClick(edit("Hkol"), Qt::Key_Return);
    const welltable::Row typed = model().list().row(0);
    for (welltable::Column kept : {welltable::Column::ZGround, welltable::Column::ZBottom,
                                   welltable::Column::ZGw, welltable::Column::Network})
        EXPECT_EQ(welltable::cellOf(typed, kept), welltable::cellOf(imported, kept))
            << welltable::columnName(kept);
    EXPECT_EQ(welltable::cellOf(typed, welltable::Column::H), "3,5");
    EXPECT_TRUE(problem->isVisible());
    EXPECT_TRUE(problem->text().contains("3,5 не согласуется с отметками"))
        << problem->text().toStdString();
    EXPECT_TRUE(cell(0, kVerdictColumn).contains("не согласуется"));

    typeInto("Hkol", "3,20");
    EXPECT_FALSE(problem->isVisible());
    EXPECT_EQ(model().list().cell(0, welltable::Column::H), "") << "the elevations give H again";
    typeInto("UGV", "1,3");
    EXPECT_TRUE(problem->text().contains("1,3 не согласуется с отметками"))
        << problem->text().toStdString();
    EXPECT_EQ(model().list().cell(0, welltable::Column::ZGw), "99,5");

    listDialogs.saveAnswers.push_back(path("line.csv"));
    menuItem("SaveList")->trigger();
    const std::string saved = read(path("line.csv"));
    EXPECT_NE(saved.find("КК-1;К1 уличная;1000;102,30;99,10;"), std::string::npos) << saved;
}

// «Отчет по списку»: the report window shows the line's report, the
// summary of every well and each well's own report, and the list's current
// edits are in it.
TEST_F(WellListWindowTest, LineReportShowsEveryWellOfTheListAsItStands)
{
    QDir::setCurrent(QString::fromStdString(scratch.path().string()));
    const auto restoreFolder = qScopeGuard([previous = QDir::currentPath()] { QDir::setCurrent(previous); });
    ASSERT_TRUE(QFile::copy(FLOTATION_REPORT_TEMPLATE, path("mettext.rtf")));
    listDialogs.openAnswers.push_back(writeList("line.csv", 6));
    menuItem("OpenList")->trigger();
    chooseRow(1);
    typeInto("Hkol", "2,75");
    QTRY_VERIFY(!model().answersPending());

    QString text;
    QTimer::singleShot(0, [&] {
        // The report is built once the window is up, by a call it posts.
        QCoreApplication::sendPostedEvents();
        text = FormOtchet->RichEdit->toPlainText();
        FormOtchet->RichEdit->document()->setModified(false);
        FormOtchet->close();
    });
    menuItem("LineReport")->trigger();
    EXPECT_TRUE(boxes.shown().empty()) << boxes.shown()[0].text.toStdString();
    EXPECT_TRUE(text.startsWith(QStringLiteral("Отчет по списку колодцев\nСписок: line.csv\n"
                                               "Колодцев: 6; условие устойчивости не выполняется "
                                               "или расчет невозможен: 2.")))
        << text.left(200).toStdString();
    for (int i = 1; i <= 6; ++i)
        EXPECT_TRUE(text.contains(QStringLiteral("Колодец «К-%1»").arg(i))) << i;
    EXPECT_TRUE(text.contains(QStringLiteral("Высота колодца H = 2,75 м")));
}

// The unsaved list when another is opened: Yes saves it, No drops it,
// Cancel keeps it open.
class UnsavedOnOpen : public WellListWindowTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(UnsavedOnOpen, AsAnswered)
{
    const QString first = writeList("first.csv", 4);
    const std::string before = read(first);
    const QString second = writeList("second.csv", 2);
    ASSERT_TRUE(form().wellLists().openList(first));
    chooseRow(1);
    typeInto("UGV", "1");
    boxes.answerNext(GetParam());
    listDialogs.openAnswers.push_back(second);
    menuItem("OpenList")->trigger();
    expectOneBox(Kind::QuestionYesNoCancel, "Список колодцев «first.csv» изменен. Сохранить изменения?");
    const bool kept = GetParam() == Answer::Cancel;
    EXPECT_EQ(form().wellLists().listPath(), kept ? first : second);
    EXPECT_EQ(model().rowCount(), kept ? 4 : 2);
    EXPECT_EQ(read(first) == before, GetParam() != Answer::Yes);
    EXPECT_EQ(model().list().modified(), kept);
}

INSTANTIATE_TEST_SUITE_P(WellListWindow, UnsavedOnOpen,
                         ::testing::Values(Answer::Yes, Answer::No, Answer::Cancel));

// The same question when the program is left; it stands for the question
// about leaving, so only one is asked, from «Выход» and the close box alike.
class UnsavedOnExit : public WellListWindowTest, public ::testing::WithParamInterface<Answer> {};

TEST_P(UnsavedOnExit, AsAnswered)
{
    for (const bool fromMenu : {true, false}) {
        const QString file = writeList("line.csv", 4);
        const std::string before = read(file);
        ASSERT_TRUE(form().wellLists().openList(file));
        chooseRow(3);
        typeInto("Hkol", "3");
        form().show();
        boxes.clear();
        boxes.answerNext(GetParam());
        if (fromMenu)
            menuItem("Exit")->trigger();
        else
            form().close();
        ASSERT_EQ(boxes.shown().size(), 1u) << fromMenu;
        EXPECT_EQ(boxes.shown()[0].kind, Kind::QuestionYesNoCancel);
        EXPECT_EQ(form().isVisible(), GetParam() == Answer::Cancel) << fromMenu;
        EXPECT_EQ(read(file) == before, GetParam() != Answer::Yes) << fromMenu;
        form().wellLists().model()->setModified(false);  // the next round starts afresh
    }
}

// Without a modified list «Выход» asks its own question, once.
TEST_F(WellListWindowTest, LeavingWithASavedListAsksOnce)
{
    ASSERT_TRUE(form().wellLists().openList(writeList("line.csv", 2)));
    boxes.clear();
    boxes.answerNext(Answer::Yes);
    menuItem("Exit")->trigger();
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].kind, Kind::QuestionYesNo);
    EXPECT_FALSE(form().isVisible());
}

INSTANTIATE_TEST_SUITE_P(WellListWindow, UnsavedOnExit,
                         ::testing::Values(Answer::Yes, Answer::No, Answer::Cancel));

TEST_F(WellListWindowTest, BadRowsAreShownAndTheFileIsLeftAlone)
{
    const QString file = path("bad.csv");
    const std::string text = "Имя;Диаметр;УГВ\nК-1;630;1\nК-2;630;много\nК-3;900;1\n";
    std::ofstream(file.toStdString(), std::ios::binary) << text;
    ASSERT_TRUE(form().wellLists().openList(file));
    ASSERT_EQ(boxes.shown().size(), 1u);
    // The columns as the file names them.
    EXPECT_TRUE(boxes.shown()[0].text.contains("«bad.csv»: строка 3, столбец «УГВ»: "));
    EXPECT_TRUE(boxes.shown()[0].text.contains("«bad.csv»: строка 4, столбец «Диаметр»: "));
    EXPECT_EQ(model().rowCount(), 3);
    EXPECT_EQ(background(1, 0), QColor(255, 200, 200));
    // A row that cannot be loaded says why and leaves the inputs alone.
    chooseRow(2);
    EXPECT_TRUE(control("WellListProblem")->isVisible());
    EXPECT_EQ(diameter()->currentText(), "630");
    EXPECT_EQ(read(file), text);

    boxes.clear();
    EXPECT_FALSE(form().wellLists().openList(path("missing.csv")));
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.shown()[0].kind, Kind::Error);
    EXPECT_EQ(form().wellLists().listPath(), file);
}

TEST_F(WellListWindowTest, RecentListsAreOfferedInTheFileMenu)
{
    for (const char* name : {"a.csv", "b.csv", "c.csv", "d.csv", "e.csv", "f.csv"})
        ASSERT_TRUE(form().wellLists().openList(writeList(name, 1)));
    EXPECT_EQ(form().wellLists().recentLists().size(), WellListCommands::kRecentLists);
    EXPECT_EQ(form().wellLists().recentLists().front(), path("f.csv"));
    QMenu* file = control<QMenu>("File");
    emit file->aboutToShow();
    QAction* oldest = menuItem("RecentList5");
    ASSERT_NE(oldest, nullptr);
    EXPECT_TRUE(oldest->text().endsWith("b.csv"));
    oldest->trigger();
    EXPECT_EQ(form().wellLists().listPath(), path("b.csv"));
}

}  // namespace
