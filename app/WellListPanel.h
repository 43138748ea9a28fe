#pragma once

#include "lists/WellList.h"

#include <QDockWidget>
#include <QThreadPool>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class QLabel;
class QTableWidget;
class QToolButton;

// The dockable panel «Колодцы»: the wells of the open list with their
// results (n_вс, the verdict, the required additional mass, the critical
// groundwater level), a row that fails the check or cannot be computed in
// red, and the buttons that add, duplicate, delete and move rows. The name
// is edited in the table; every other input of the chosen row in the main
// window, which hands the row back with setCurrentRow().
class WellListPanel : public QDockWidget {
    Q_OBJECT

public:
    // The panel's width, every column in sight: the main window grows by it
    // where the screen has room.
    static constexpr int kWidth = 600;

    explicit WellListPanel(QWidget* parent);
    ~WellListPanel() override;

    // Shows `list`, every row computed, the first row chosen. The design
    // answers of a long list take a while (about half a millisecond a
    // well): they are found on the other cores after the list is shown and
    // fill their columns as they come.
    void setList(lists::WellList list);
    const lists::WellList& list() const { return list_; }
    lists::WellList& list() { return list_; }

    // The chosen row, -1 with none.
    int currentRow() const;
    void chooseRow(int row);
    // The chosen row takes `row` (its name kept) and is computed again.
    void setCurrentRow(lists::Row row);
    // Why the chosen row could not be loaded into the window, or nothing.
    void showRowProblem(const QString& problem);

    // What a row's result says; red rows are those not `met`.
    struct Result {
        bool met = false;
        lists::RowResult result;
        // Each computation of a row has an id of its own: design answers
        // found for an earlier one are dropped.
        std::uint64_t computation = 0;
        bool answersPending = false;
    };
    const Result& result(int row) const { return results_.at(static_cast<size_t>(row)); }
    // Some rows' design answers are still being found.
    bool answersPending() const { return pendingAnswers_ > 0; }

    QTableWidget* table() const { return table_; }

signals:
    // A row was chosen (by the user or by a command of the panel).
    void rowChosen(int row);
    // The list changed: the title of the window shows it.
    void listChanged();

private:
    void addRow();
    void duplicateRow();
    void deleteRow();
    void moveRow(int by);
    void compute(int row);
    // Finds the design answers of the pending rows on the thread pool.
    void findPendingAnswers();
    struct FoundAnswers;
    void takeAnswers(const std::vector<FoundAnswers>& found);
    void showRow(int row);
    void nameEdited(int row, int column);

    lists::WellList list_;
    std::vector<Result> results_;
    QTableWidget* table_;
    QLabel* problem_;
    bool filling_ = false;
    std::uint64_t lastComputation_ = 0;
    size_t pendingAnswers_ = 0;
    // Set when the answers being found are no longer wanted.
    std::shared_ptr<std::atomic<bool>> answersCancelled_;
    QThreadPool answerThreads_;
};
