#pragma once

#include <QDockWidget>

class QLabel;
class QTableView;
class QUndoStack;
class WellListModel;
class WellListView;

// The dockable panel «Колодцы»: the wells of the open list with their
// results (WellListModel), a failing or unreadable row in red, and the
// buttons that add, duplicate, delete and move wells. The name, D, H, H0
// and m_доп are edited in the table itself; every other input of the
// chosen row in the main window. «Удалить» is undone with Ctrl+Z, the well
// back at its place.
class WellListPanel : public QDockWidget {
    Q_OBJECT

public:
    WellListPanel(WellListModel& model, QWidget* parent);

    // The chosen row, -1 with none.
    int currentRow() const;
    void chooseRow(int row);
    // Why the chosen row could not be loaded into the window, or nothing.
    void showRowProblem(const QString& problem);

    QTableView* table() const;
    // The panel's width with every column of the list in sight (the
    // elevations' only for a list that has them).
    int widthForEveryColumn() const;
    QUndoStack* undoStack() const { return undo_; }

signals:
    // A row was chosen (by the user or by a command of the panel).
    void rowChosen(int row);
    // Columns were shown or hidden.
    void widthForEveryColumnChanged();

private:
    // Shows the elevations' columns when the list has elevations, and the
    // note's when it has notes.
    void showOptionalColumns();
    void addRow();
    void duplicateRow();
    void deleteRow();
    void moveRow(int by);

    WellListModel& model_;
    WellListView* table_;
    QLabel* problem_;
    QUndoStack* undo_;
    bool choosing_ = false;
};
