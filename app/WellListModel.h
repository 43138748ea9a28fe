#pragma once

#include "lists/WellList.h"
#include "welltable/RowSummary.h"

#include <QAbstractTableModel>
#include <QThreadPool>

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

// The open list of wells with the results of every row, as the panel
// «Колодцы» shows it: one row per well, the columns of the summary
// (welltable/RowSummary.h). A row is computed when it changes; its design
// answers (about half a millisecond a well) are found on the thread pool and
// fill their columns as they come. The name, D, H, H0 and m_доп are edited
// in place; every change goes into the list.
class WellListModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit WellListModel(QObject* parent = nullptr);
    ~WellListModel() override;

    // Shows `list`, every row computed; the design answers follow.
    void setList(lists::WellList list);
    const lists::WellList& list() const { return list_; }
    void setModified(bool modified);

    // What a row's result says; failing rows are those not `met`.
    struct Result {
        bool met = false;
        welltable::RowResult result;
        // Each computation of a row has an id of its own: design answers
        // found for an earlier one are dropped.
        std::uint64_t computation = 0;
        bool answersPending = false;
    };
    const Result& result(int row) const { return results_.at(static_cast<size_t>(row)); }
    // Some rows' design answers are still being found.
    bool answersPending() const { return pendingAnswers_ > 0; }
    size_t pendingAnswerCount() const { return pendingAnswers_; }
    // Every row with its result, the design answers of all found: for the
    // result file and the line's report. Only while none is pending.
    std::vector<welltable::CheckedRow> checkedRows() const;

    // The row takes `cells`, its name kept, and is computed again.
    void setRowInputs(int row, welltable::Row cells);
    // Inserts `cells` at `at` and computes it.
    void insertWell(int at, welltable::Row cells);
    // Takes the row out; what it held, for an undo.
    welltable::Row removeWell(int row);
    void moveWell(int from, int to);

    // The place of each row in a saved file, for its messages.
    static long lineOf(int row) { return row + 2; }

    int rowCount(const QModelIndex& parent = {}) const override;
    // The summary's columns, then the elevations (z_ground, z_bottom, z_gw).
    static constexpr int kElevationColumnCount = 3;
    int columnCount(const QModelIndex& parent = {}) const override;
    // Some row has an elevation: the panel shows their columns.
    bool hasElevations() const;
    // Some row has a note (what an imported network said of it): the panel
    // shows its column.
    bool hasNotes() const;
    // The words a column may show for a well beside its numbers: the
    // verdicts and the design answers in words (not a row's message).
    static QStringList wordsOf(int column);
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

signals:
    // The list changed (a row, the rows, the modified mark).
    void listChanged();
    // The inputs of a row changed from within the table: the window shows
    // the chosen row again.
    void rowInputsEdited(int row);
    // The last design answers pending were found.
    void answersFound();

private:
    void compute(size_t row, bool designAnswers);
    void findPendingAnswers();
    struct FoundAnswers;
    void takeAnswers(const std::vector<FoundAnswers>& found);
    void rowShown(size_t row);

    lists::WellList list_;
    std::vector<Result> results_;
    std::vector<welltable::RowSummary> summaries_;
    std::uint64_t lastComputation_ = 0;
    size_t pendingAnswers_ = 0;
    // Set when the answers being found are no longer wanted.
    std::shared_ptr<std::atomic<bool>> answersCancelled_;
    QThreadPool answerThreads_;
};
