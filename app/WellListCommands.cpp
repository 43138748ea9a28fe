/*
 * Carries out the menu commands on a list of wells and keeps the chosen row in step with the main
 * window's inputs. Opening and importing first ask mayDropList about unsaved changes, then pass
 * what they read to showList, which fills the model and chooses the first row. rowChosen loads a
 * row into the window, and inputsChanged writes later typing back to it. Between commands the
 * state lives in path_, savesAs_ and rowLoaded_; panel_ stays null until the first list, so the
 * commands test it before they work.
 */
#include "app/WellListCommands.h"

#include "app/ListDialogs.h"
#include "app/MainMenu.h"
#include "app/TMainForm.h"
#include "app/WellListModel.h"
#include "app/WellListPanel.h"
#include "calc/CalcErrors.h"
#include "calc/NumberText.h"
#include "lists/ListFiles.h"
#include "lists/WindowRow.h"
#include "report/editor/TFormOtchet.h"
#include "report/filling/ReportBuild.h"
#include "report/line/LineReportRows.h"
#include "spreadsheet/SheetReader.h"
#include "ui/HandlerGuard.h"
#include "ui/MessageBoxes.h"
#include "ui/ProgramSettings.h"
#include "ui/WaitCursor.h"
#include "welltable/ResultFiles.h"
#include "welltable/TableFiles.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QMenu>
#include <QProgressDialog>
#include <QSettings>
#include <QTableView>
#include <QTimer>

#include <stdexcept>

namespace {

const QString kRecentListsKey = QStringLiteral("wellLists/recent");
// Problems of a list shown at once; the rest are counted.
constexpr size_t kProblemsShown = 10;

// A path as the file calls of the list take it: UTF-8.
std::string filePath(const QString& path) { return path.toStdString(); }

}  // namespace

// dialogs_ is taken from systemDialogs_, so systemDialogs_ has to be declared before it in the
// class.
WellListCommands::WellListCommands(TMainForm& window, MainMenu& menu,
                                   ui::MessageBoxes& messageBoxes)
    : QObject(&window),
      window_(window),
      menu_(menu),
      messageBoxes_(messageBoxes),
      systemDialogs_(std::make_unique<QtListDialogs>()),
      dialogs_(systemDialogs_.get()),
      model_(std::make_unique<WellListModel>())
{
    connect(model_.get(), &WellListModel::listChanged, this, &WellListCommands::showState);
    connect(model_.get(), &WellListModel::rowInputsEdited, this,
            &WellListCommands::rowInputsEdited);
    // No panel exists yet, so this call disables the four list commands.
    showState();
}

// Defined here, where the types held by the unique_ptr members are complete, as deleting them
// requires.
WellListCommands::~WellListCommands() = default;

void WellListCommands::chooseAndOpenList()
{
    if (const std::optional<QString> path = dialogs_->chooseListToOpen(&window_, path_))
        openList(*path);
}

// Returns false when the user backs out or the file cannot be read. showList is reached only after
// a successful reading, so until then the list on display stays.
bool WellListCommands::openList(const QString& path)
{
    // Asked before anything is read: a Yes saves the old list even if the new file then fails to
    // open.
    if (!mayDropList())
        return false;
    const bool workbook = welltable::isWorkbookPath(filePath(path));
    lists::ListReading reading;
    try {
        std::string sheet;
        if (workbook) {
            const std::optional<QString> chosen = chooseSheet(path);
            // No value means the user gave up, while an empty name is a valid answer that stands
            // for the first sheet.
            if (!chosen)
                return false;
            sheet = chosen->toStdString();
        }
        reading = lists::readList(filePath(path), sheet);
    } catch (const std::exception& e) {
        messageBoxes_.error(&window_, QString::fromStdString(e.what()));
        return false;
    }
    // A workbook may hold more than the list (other sheets, formatting):
    // saving never writes over it without the user naming the file.
    showList(std::move(reading), path, workbook);
    rememberList(path);
    showState();
    return true;
}

void WellListCommands::chooseAndImportNetwork()
{
    const std::optional<QString> path = dialogs_->chooseNetworkToImport(&window_, path_);
    if (!path || !mayDropList())
        return;
    const std::string file = filePath(*path);
    lists::ListReading reading;
    try {
        if (!welltable::isNetworkPath(file))
            throw std::runtime_error("«" + QFileInfo(*path).fileName().toStdString() +
                                     "» — не файл сети: ожидается LandXML (.xml, .landxml) или "
                                     "SWMM (.inp)");
        // The first reading supplies the notice shown with the groundwater question. If an
        // elevation is given, the file is read again with it; an empty answer keeps the first
        // reading.
        reading = lists::readList(file);
        const std::optional<QString> groundwater = dialogs_->askGroundwaterElevation(
            &window_, *path, QString::fromStdString(reading.notice));
        if (!groundwater)
            return;
        if (!groundwater->isEmpty()) {
            // A bad elevation throws from here into the catch below, so the import ends with a
            // message and the list on display is untouched.
            checkElevation(*groundwater);
            reading = lists::readList(file, {}, groundwater->toStdString());
        }
    } catch (const std::exception& e) {
        messageBoxes_.error(&window_, QString::fromStdString(e.what()));
        return;
    }
    // A new list, not yet saved: saving asks for a table file beside the
    // network's, never writing over the network.
    showList(std::move(reading), *path, true);
    // The import is in no table file yet, so it counts as unsaved and mayDropList will ask before
    // it is replaced. The flag is read from the list in the model, hence it is set after showList
    // has put the new list there.
    model_->setModified(true);
    showState();
}

// The parsed number is thrown away: the check only turns a conversion error into a message that
// names the field, and the text itself goes to the reader.
void WellListCommands::checkElevation(const QString& elevation)
{
    try {
        calc::parseNumber(elevation.toStdString());
    } catch (const calc::ConversionError& e) {
        throw std::runtime_error("Отметка УГВ линии: " + std::string(e.what()));
    }
}

void WellListCommands::showList(lists::ListReading reading, const QString& path, bool savesAs)
{
    // The panel is made with the first list and reused for later ones. From then on a non-null
    // panel_ means that a list has been shown.
    if (!panel_) {
        panel_ = new WellListPanel(*model_, &window_);
        connect(panel_, &WellListPanel::rowChosen, this, &WellListCommands::rowChosen);
    }
    path_ = path;
    savesAs_ = savesAs;
    // Cleared before the model changes: while it is false, inputsChanged returns at once, so
    // inputs left from the old list cannot be written into a row of the new one.
    rowLoaded_ = false;
    // Only the list is moved out; reading.problems is still needed below.
    model_->setList(std::move(reading.list));
    // Shown once it holds the list, so that it is as wide as the list's
    // columns need.
    window_.showListPanel(*panel_);
    // Has to come before chooseRow: once a row is chosen, rowChosen writes that row's problem in
    // the same place, and clearing afterwards would lose it.
    panel_->showRowProblem({});
    panel_->chooseRow(model_->rowCount() > 0 ? 0 : -1);
    panel_->table()->setFocus(Qt::OtherFocusReason);
    if (!reading.problems.empty()) {
        QStringList lines;
        for (size_t i = 0; i < reading.problems.size() && i < kProblemsShown; ++i)
            lines << QString::fromStdString(reading.problems[i]);
        // With 13 problems, ten lines are listed and this one says that 3 more remain.
        if (reading.problems.size() > kProblemsShown)
            lines << QStringLiteral("… и еще %1").arg(reading.problems.size() - kProblemsShown);
        messageBoxes_.information(
            &window_, QStringLiteral("Не все строки списка можно рассчитать; они выделены красным:\n\n") +
                          lines.join(QLatin1Char('\n')));
    }
}

// A book with fewer than two sheets raises no question. The call stands inside openList's try
// block, so an exception from reading the book ends up there as a message.
std::optional<QString> WellListCommands::chooseSheet(const QString& book)
{
    const std::vector<std::string> names = spreadsheet::workbookSheetNames(filePath(book));
    if (names.size() < 2)
        return QString();  // the first sheet
    QStringList sheets;
    for (const std::string& name : names)
        sheets << QString::fromStdString(name);
    return dialogs_->chooseSheet(&window_, book, sheets);
}

// Returns true only once the file is written. A cancelled dialog or a failed write gives false,
// which mayDropList passes on so that the list is not dropped.
bool WellListCommands::saveList(bool chooseName)
{
    QString path = path_;
    if (savesAs_) {
        const QFileInfo workbook(path_);
        // Only the last suffix is replaced: "net.v2.xml" suggests "net.v2.csv" in the same folder.
        path = workbook.dir().filePath(workbook.completeBaseName() + QStringLiteral(".csv"));
    }
    if (chooseName || savesAs_ || path.isEmpty()) {
        const std::optional<QString> chosen = dialogs_->chooseListToSave(&window_, path);
        if (!chosen)
            return false;
        path = *chosen;
    }
    try {
        lists::writeList(model_->list(), filePath(path));
    } catch (const std::exception& e) {
        messageBoxes_.error(&window_, QString::fromStdString(e.what()));
        return false;
    }
    // Updated only after the write has succeeded, so a failure leaves the old path and the unsaved
    // mark in place.
    path_ = path;
    savesAs_ = false;
    model_->setModified(false);
    rememberList(path);
    return true;
}

void WellListCommands::saveList()
{
    if (panel_)
        saveList(false);
}

void WellListCommands::saveListAs()
{
    if (panel_)
        saveList(true);
}

// Waits until the model has found its pending answers or the user cancels. The nested event loop
// keeps the window alive meanwhile, and the window-modal dialog blocks the main window's input.
bool WellListCommands::answersReady()
{
    if (!model_->answersPending())
        return true;
    const auto total = static_cast<int>(model_->pendingAnswerCount());
    QProgressDialog progress(QStringLiteral("Поиск требуемой массы и критического уровня "
                                            "для колодцев списка…"),
                             QStringLiteral("Отмена"), 0, total, &window_);
    progress.setWindowTitle(QStringLiteral("Колодцы"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(300);
    QEventLoop waiting;
    connect(model_.get(), &WellListModel::answersFound, &waiting, &QEventLoop::quit);
    connect(&progress, &QProgressDialog::canceled, &waiting, &QEventLoop::quit);
    QTimer tick;
    // The total is fixed at the start, so the bar shows what has been done since: of 40 pending
    // with 10 left, it stands at 30.
    connect(&tick, &QTimer::timeout, &progress, [&] {
        progress.setValue(total - static_cast<int>(model_->pendingAnswerCount()));
    });
    tick.start(100);
    // Tested again once the signals are connected. A quit that arrives before exec has no effect,
    // so without the test the loop could wait for a signal already gone.
    if (model_->answersPending())
        waiting.exec();
    // Judged by the model and not by the button: a cancel that comes just after the last answer
    // still counts as ready.
    return !model_->answersPending();
}

void WellListCommands::exportResults()
{
    if (!panel_)
        return;
    const QFileInfo list(path_);
    // For "wells.csv" this suggests "wells-результаты.xlsx" in the same folder.
    const QString suggested =
        list.dir().filePath(list.completeBaseName() + QStringLiteral("-результаты.xlsx"));
    const std::optional<QString> path = dialogs_->chooseResultsFile(&window_, suggested);
    // The name is asked first, so a user who cancels the dialog does not wait for the answers.
    // Exceptions from the writing are not caught here and go to the caller.
    if (!path || !answersReady())
        return;
    const ui::WaitCursor busy;
    welltable::writeResultFile(model_->checkedRows(), model_->list().savedLayout(),
                               filePath(*path));
}

void WellListCommands::showLineReport()
{
    if (!panel_ || !FormOtchet || !answersReady())
        return;
    const QString source = QFileInfo(path_).fileName();
    // The builder runs later, when the report window asks for it, so it keeps its own copies of
    // the rows and the file name instead of looking into the model.
    FormOtchet->buildNextReportWith([rows = model_->checkedRows(), source](
                                        QTextDocument& document, const QString& objectName) {
        linereport::LineReportContents contents = linereport::lineReportContents(rows, source);
        contents.objectName = objectName;
        // Over the report window, which is up by now: the summary, then
        // each well.
        QProgressDialog progress(QStringLiteral("Составление отчета по списку колодцев…"),
                                 QStringLiteral("Отмена"), 0,
                                 static_cast<int>(contents.wells.size()) + 1, FormOtchet);
        progress.setWindowTitle(QStringLiteral("Отчет по списку"));
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(300);
        return linereport::buildLineReport(
            document, contents, reportdoc::findReportTemplate(),
            [&progress](std::size_t done, std::size_t) {
                // For a modal dialog setValue also processes events, so a press of the cancel
                // button is seen by wasCanceled right after it.
                progress.setValue(static_cast<int>(done));
                return !progress.wasCanceled();
            });
    });
    FormOtchet->exec();
}

bool WellListCommands::hasUnsavedList() const { return panel_ && model_->list().modified(); }

// True means the list may be replaced: nothing is unsaved, the saving succeeded, or the user
// declined it.
bool WellListCommands::mayDropList()
{
    if (!hasUnsavedList())
        return true;
    const QString name = QFileInfo(path_).fileName();
    switch (messageBoxes_.questionYesNoCancel(
        &window_, QStringLiteral("Список колодцев «%1» изменен. Сохранить изменения?").arg(name))) {
    case ui::Answer::Yes: return saveList(false);
    case ui::Answer::No: return true;
    case ui::Answer::Cancel: return false;
    }
    // Reached only by a value outside the three answers, which counts as a cancel.
    return false;
}

// A row with a problem is not loaded: the window keeps its former inputs and rowLoaded_ stays
// false, so typing there does not reach the list.
void WellListCommands::rowChosen(int row)
{
    rowLoaded_ = false;
    welltable::RowInputs inputs;
    const std::optional<QString> problem = readRow(row, inputs);
    panel_->showRowProblem(problem.value_or(QString()));
    if (!problem) {
        // rowLoaded_ is set only after this call, so changes of input caused by the loading itself
        // are not written back to the row.
        window_.loadInputs(inputs);
        rowLoaded_ = true;
    }
    emit listStateChanged();  // the analysis window names the well chosen
}

// An empty result means success. When a problem is returned, `inputs` is not to be used.
std::optional<QString> WellListCommands::readRow(int row, welltable::RowInputs& inputs) const
{
    const lists::WellList& list = model_->list();
    const std::optional<std::string> problem =
        welltable::windowInputs(list.row(static_cast<size_t>(row)), WellListModel::lineOf(row),
                                inputs, list.rowLayout());
    if (!problem)
        return std::nullopt;
    return QString::fromStdString(*problem);
}

// Only the current row stands in the window, so an edit of another row needs no reloading.
void WellListCommands::rowInputsEdited(int row)
{
    if (panel_ && row == panel_->currentRow())
        rowChosen(row);
}

void WellListCommands::inputsChanged()
{
    // Changes made by loading a row are not typing, and without a loaded row the inputs belong to
    // no well of the list.
    if (window_.loadingInputs() || !rowLoaded_ || !panel_ || panel_->currentRow() < 0)
        return;
    const int row = panel_->currentRow();
    const welltable::Row typed =
        welltable::rowFromWindow("", window_.inputTexts(), window_.soilTypeText().toStdString(),
                                 window_.diameterText().toStdString());
    model_->setRowInputs(row, lists::rowWithWindowInputs(
                                  model_->list().row(static_cast<size_t>(row)), typed));
    // The inputs stay the row's; what the row cannot be checked with (an H
    // that disagrees with its elevations) is said under the list, as when
    // it is typed there.
    welltable::RowInputs unused;
    panel_->showRowProblem(readRow(row, unused).value_or(QString()));
}

QString WellListCommands::chosenWellName() const
{
    // The inputs are a list row's while that row is loaded into them.
    if (!panel_ || !rowLoaded_ || panel_->currentRow() < 0)
        return {};
    return QString::fromStdString(
        model_->list().cell(static_cast<size_t>(panel_->currentRow()), welltable::Column::Name));
}

// A changed list reads "wells.csv *". An imported network goes by its own file name until it is
// saved.
QString WellListCommands::listTitle() const
{
    if (!panel_)
        return {};
    return QFileInfo(path_).fileName() +
           (model_->list().modified() ? QStringLiteral(" *") : QString());
}

// The commands depend on the panel alone, so they stay enabled for a list without rows as well.
void WellListCommands::showState()
{
    for (QAction* command : {menu_.SaveList, menu_.SaveListAs, menu_.ExportResults, menu_.LineReport})
        command->setEnabled(panel_ != nullptr);
    emit listStateChanged();
}

QStringList WellListCommands::recentLists() const
{
    return ui::programSettings().value(kRecentListsKey).toStringList();
}

void WellListCommands::rememberList(const QString& path)
{
    QStringList recent = recentLists();
    // The absolute form makes one file opened by different relative paths a single entry.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    // Removing before prepending moves a known file to the top: opening B in A, B, C gives B, A,
    // C.
    recent.removeAll(absolute);
    recent.prepend(absolute);
    while (recent.size() > kRecentLists)
        recent.removeLast();
    ui::programSettings().setValue(kRecentListsKey, recent);
}

void WellListCommands::fillRecentLists()
{
    QMenu* file = menu_.File;
    const QList<QAction*> actions = file->actions();
    // Everything below the separator is taken for a recent list and removed, so no other command
    // may stand there. The separator itself must be in the menu: indexOf would otherwise give -1
    // and the loop would clear the menu from its first item. `actions` is a copy, so removals do
    // not shift the indices.
    for (qsizetype i = actions.indexOf(menu_.recentSeparator) + 1; i < actions.size(); ++i) {
        file->removeAction(actions[i]);
        actions[i]->deleteLater();
    }
    const QStringList recent = recentLists();
    menu_.recentSeparator->setVisible(!recent.isEmpty());
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        // The path is filled in last, so a "%2" inside it is not mistaken for a place marker. The
        // ampersand makes the number the item's shortcut key.
        QAction* item = file->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(path));
        item->setObjectName(QStringLiteral("RecentList%1").arg(i + 1));
        // The path is captured by value because the menu item outlives this loop.
        connect(item, &QAction::triggered, this, [this, path] {
            ui::runHandler(messageBoxes_, &window_, [this, &path] { openList(path); });
        });
    }
}
