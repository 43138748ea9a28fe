#pragma once

#include "lists/ListFiles.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace welltable {
struct RowInputs;
}

class ListDialogs;
class TMainForm;
class WellListModel;
class WellListPanel;
struct MainMenu;

namespace ui {
class MessageBoxes;
}

// The list of wells in the main window: the «Файл» commands (open, save,
// save as, export the results, the line's report, the lists opened last),
// the question before a modified list is dropped, and the two-way link
// between the chosen row and the window's inputs. A list opened shows the
// panel «Колодцы» beside the window's controls, which keep their places;
// the chosen row's inputs fill the controls as if typed, and every change
// of an input goes back into the row. With no list open nothing of this
// shows.
class WellListCommands : public QObject {
    Q_OBJECT

public:
    WellListCommands(TMainForm& window, MainMenu& menu, ui::MessageBoxes& messageBoxes);
    ~WellListCommands() override;

    // The file dialogs of the list; the system's unless a test sets its own.
    void setListDialogs(ListDialogs& dialogs) { dialogs_ = &dialogs; }

    // «Открыть список колодцев…»: asks for a file, then opens it.
    void chooseAndOpenList();
    // Opens the list at `path` after asking about an unsaved one; false when
    // the user kept the old list or the file could not be read (said in a box).
    bool openList(const QString& path);
    // «Импорт сети (LandXML, SWMM)…»: asks for a network file, says what it
    // holds and asks for the line's groundwater elevation, then opens its
    // wells as a new list, not yet saved.
    void chooseAndImportNetwork();
    // «Сохранить список» / «Сохранить список как…»
    void saveList();
    void saveListAs();
    // «Экспорт результатов…»: the result table of every well, with its
    // inputs, from the answers the panel holds.
    void exportResults();
    // «Отчет по списку»: the report window with the line's report.
    void showLineReport();

    // True when the open list may be dropped: unmodified, or saved or given
    // up as the user answered the question.
    bool mayDropList();
    bool hasUnsavedList() const;

    // The window's inputs changed: they go into the chosen row.
    void inputsChanged();
    // The name of the chosen well, empty without a list.
    QString chosenWellName() const;

    WellListPanel* panel() const { return panel_; }
    WellListModel* model() const { return model_.get(); }
    const QString& listPath() const { return path_; }
    // The title of the window's list: «name», with « *» when modified;
    // empty with none.
    QString listTitle() const;

    // The lists opened last, the newest first (at most kRecentLists).
    static constexpr int kRecentLists = 5;
    QStringList recentLists() const;
    // Puts them at the end of «Файл», after its separator.
    void fillRecentLists();

signals:
    // A list was opened, saved or changed: the window's title follows.
    void listStateChanged();

private:
    bool saveList(bool chooseName);
    // Shows the list read from `path` in the panel; `savesAs`: saving asks
    // for a file first.
    void showList(lists::ListReading reading, const QString& path, bool savesAs);
    // Throws std::runtime_error naming the field for a text that is no number.
    static void checkElevation(const QString& elevation);
    std::optional<QString> chooseSheet(const QString& book);
    void rowChosen(int row);
    // Reads the row into `inputs`; the message naming the row, its line and
    // column when it cannot be read.
    std::optional<QString> readRow(int row, welltable::RowInputs& inputs) const;
    void rowInputsEdited(int row);
    void rememberList(const QString& path);
    // Waits, with a progress dialog the user may cancel, until the design
    // answers of every row are found; false when cancelled.
    bool answersReady();
    void showState();

    TMainForm& window_;
    MainMenu& menu_;
    ui::MessageBoxes& messageBoxes_;
    std::unique_ptr<ListDialogs> systemDialogs_;
    ListDialogs* dialogs_;
    std::unique_ptr<WellListModel> model_;
    WellListPanel* panel_ = nullptr;  // made when the first list is opened
    QString path_;
    bool savesAs_ = false;    // «Сохранить список» asks for a file first
    bool rowLoaded_ = false;  // the inputs are those of the chosen row
};
