/*
 * Shows the well table in a dock with buttons to add, copy, delete and move wells, and tells the
 * window which row is chosen. A button changes the model first and then moves the table's current
 * row to the well concerned; the model's signals bring the optional columns up to date. While code
 * moves the current row, choosing_ silences the selection handler, and chooseRow() sends rowChosen
 * itself. Deletion goes through an undo stack, which is emptied whenever the model is reset.
 */
#include "app/WellListPanel.h"

#include "app/WellListModel.h"
#include "app/WellListView.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QToolButton>
#include <QUndoCommand>
#include <QUndoStack>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using welltable::Column;

// Each column's width at 96 dpi, the least it gets.
constexpr int kColumnWidths[welltable::kSummaryColumnCount + WellListModel::kElevationColumnCount] = {
    75, 45, 40, 40, 50, 45, 105, 80, 60, 120, 60, 60, 60};

// The columns with the words they may show: the name, the words and a
// network's note wrap.
std::vector<WellListView::ColumnTexts> columnTexts()
{
    std::vector<WellListView::ColumnTexts> columns;
    for (int column = 0; column < static_cast<int>(std::size(kColumnWidths)); ++column) {
        QStringList words = WellListModel::wordsOf(column);
        // A column with words wraps because they outgrow its width; the name and the note wrap
        // because their text is free.
        const bool wrapped = !words.isEmpty() ||
                             column == static_cast<int>(welltable::SummaryColumn::Name) ||
                             column == static_cast<int>(welltable::SummaryColumn::Note);
        columns.push_back({kColumnWidths[column], wrapped, std::move(words)});
    }
    return columns;
}

// The tip doubles as the accessible name, so a screen reader says the full phrase and not the
// short caption.
QToolButton* button(QWidget* parent, const char* name, const QString& caption,
                    const QString& tip)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setText(caption);
    button->setToolTip(tip);
    button->setAccessibleName(tip);
    return button;
}

// «Удалить» as a step Ctrl+Z takes back: the well returns at its place.
class DeleteWellCommand : public QUndoCommand {
public:
    // Only notes the row; the well is removed in redo(), which QUndoStack::push() calls at once.
    DeleteWellCommand(WellListModel& model, WellListPanel& panel, int row)
        : QUndoCommand(QStringLiteral("Удалить колодец")), model_(model), panel_(panel), row_(row)
    {
    }
    void redo() override
    {
        cells_ = model_.removeWell(row_);
        // The well that moved up into the gap is chosen, or the new last one: with five wells and
        // row 4 deleted, min(4, 3) gives 3. An emptied list gives -1, which chooseRow() ignores.
        panel_.chooseRow(std::min(row_, model_.rowCount() - 1));
    }
    void undo() override
    {
        // Passes a copy of the cells, which the model evaluates afresh as for any inserted well.
        model_.insertWell(row_, cells_);
        panel_.chooseRow(row_);
    }

private:
    WellListModel& model_;
    WellListPanel& panel_;
    int row_;
    welltable::Row cells_;
};

}  // namespace

WellListPanel::WellListPanel(WellListModel& model, QWidget* parent)
    : QDockWidget(QStringLiteral("Колодцы"), parent), model_(model), undo_(new QUndoStack(this))
{
    // QMainWindow knows its docks by object name when it saves and restores their places.
    setObjectName(QStringLiteral("WellListPanel"));
    // Without DockWidgetClosable the panel has no close button.
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // The main window gives the panel the width that shows every column
    // where the screen has room for it (ListDockWidth.h); on a smaller
    // screen the panel is narrower and its table scrolls.

    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* buttons = new QHBoxLayout;
    QToolButton* add = button(body, "AddWell", QStringLiteral("Добавить"),
                              QStringLiteral("Добавить колодец"));
    QToolButton* duplicate = button(body, "DuplicateWell", QStringLiteral("Копировать"),
                                    QStringLiteral("Копировать колодец"));
    QToolButton* remove = button(body, "DeleteWell", QStringLiteral("Удалить"),
                                 QStringLiteral("Удалить колодец (Ctrl+Z вернет его)"));
    QToolButton* up = button(body, "MoveWellUp", QStringLiteral("Выше"),
                             QStringLiteral("Переместить колодец выше"));
    QToolButton* down = button(body, "MoveWellDown", QStringLiteral("Ниже"),
                               QStringLiteral("Переместить колодец ниже"));
    for (QToolButton* b : {add, duplicate, remove, up, down})
        buttons->addWidget(b);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    table_ = new WellListView(body);
    table_->setObjectName(QStringLiteral("WellListTable"));
    table_->setAccessibleName(QStringLiteral("Колодцы списка"));
    table_->setModel(&model_);
    table_->fitColumns(columnTexts());
    // A network's note is free text: it stands after the elevations, so that
    // on a narrow screen it is the one column that scrolls into sight.
    QHeaderView* columns = table_->horizontalHeader();
    // moveSection() takes visual places, not column numbers, hence visualIndex(). The model's
    // numbering stays as it was, so the code below still finds the note by its SummaryColumn
    // value.
    columns->moveSection(columns->visualIndex(static_cast<int>(welltable::SummaryColumn::Note)),
                         columns->count() - 1);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    // Tab leaves the table for the next control instead of walking through the cells.
    table_->setTabKeyNavigation(false);
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_, 1);

    problem_ = new QLabel(body);
    problem_->setObjectName(QStringLiteral("WellListProblem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #a00000"));
    problem_->hide();
    layout->addWidget(problem_);
    setWidget(body);

    // Ctrl+Z and Ctrl+Y of the panel undo and redo its own steps; the main
    // window's edits keep theirs.
    QAction* undo = undo_->createUndoAction(this, QStringLiteral("Отменить"));
    QAction* redo = undo_->createRedoAction(this, QStringLiteral("Вернуть"));
    undo->setShortcut(QKeySequence::Undo);
    redo->setShortcut(QKeySequence::Redo);
    for (QAction* action : {undo, redo}) {
        // The shortcuts act only while the focus is in the panel or one of its children, and
        // addAction() is what ties them to it.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
    }

    connect(add, &QToolButton::clicked, this, &WellListPanel::addRow);
    connect(duplicate, &QToolButton::clicked, this, &WellListPanel::duplicateRow);
    connect(remove, &QToolButton::clicked, this, &WellListPanel::deleteRow);
    connect(up, &QToolButton::clicked, this, [this] { moveRow(-1); });
    connect(down, &QToolButton::clicked, this, [this] { moveRow(1); });
    // The selection model comes into being with setModel(), so this connection must follow it. An
    // invalid current row, as after a reset, is not reported.
    connect(table_->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current, const QModelIndex& previous) {
                if (!choosing_ && current.isValid() && current.row() != previous.row())
                    emit rowChosen(current.row());
            });
    // The steps hold row numbers of the list they were made in, which mean nothing in another one.
    connect(&model_, &QAbstractItemModel::modelReset, undo_, &QUndoStack::clear);
    // The elevations' and the note's columns only for a line that has them:
    // a list typed with H and H0 keeps every column in sight.
    showOptionalColumns();
    connect(&model_, &QAbstractItemModel::modelReset, this, &WellListPanel::showOptionalColumns);
    connect(&model_, &WellListModel::listChanged, this, &WellListPanel::showOptionalColumns);
}

void WellListPanel::showOptionalColumns()
{
    table_->setColumnHidden(static_cast<int>(welltable::SummaryColumn::Note), !model_.hasNotes());
    const bool shown = model_.hasElevations();
    const int first = static_cast<int>(welltable::kSummaryColumnCount);
    // Hidden equal to "not shown" means the columns already stand as they should. The three change
    // together, so the first speaks for all; returning here keeps the width signal from going out
    // at every edit.
    if (table_->isColumnHidden(first) != shown)
        return;
    for (int i = 0; i < WellListModel::kElevationColumnCount; ++i)
        table_->setColumnHidden(first + i, !shown);
    emit widthForEveryColumnChanged();
}

// The table's own width plus the layout's side margins: with 4 on each side, a table needing 840
// gives 848.
int WellListPanel::widthForEveryColumn() const
{
    const QMargins margins = widget()->layout()->contentsMargins();
    return table_->widthForEveryColumn() + margins.left() + margins.right();
}

QTableView* WellListPanel::table() const { return table_; }

// Gives -1 when no row is chosen, and the button handlers count on that value.
int WellListPanel::currentRow() const
{
    const QModelIndex current = table_->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Makes `row` current and sends rowChosen exactly once from here, even if that row number was
// current already: after a deletion the same number stands for another well. Rows out of range are
// ignored.
void WellListPanel::chooseRow(int row)
{
    if (row < 0 || row >= model_.rowCount())
        return;
    choosing_ = true;
    table_->setCurrentIndex(model_.index(row, 0));
    choosing_ = false;
    emit rowChosen(row);
}

// An empty text hides the label, so it takes no room in the layout.
void WellListPanel::showRowProblem(const QString& problem)
{
    problem_->setText(problem);
    problem_->setVisible(!problem.isEmpty());
}

void WellListPanel::addRow()
{
    // The new well goes below the chosen one; with none chosen, -1 + 1 puts it at the top.
    const int at = currentRow() + 1;
    // The name counts the wells before the insertion: in a list of four the new one becomes
    // «Колодец 5».
    model_.insertWell(at, welltable::defaultRow("Колодец " + std::to_string(model_.rowCount() + 1)));
    chooseRow(at);
}

void WellListPanel::duplicateRow()
{
    const int from = currentRow();
    if (from < 0)
        return;
    // A copy of the row, so that adding to its name leaves the original well as it is.
    welltable::Row row = model_.list().row(static_cast<size_t>(from));
    welltable::cellOf(row, Column::Name) += " (копия)";
    model_.insertWell(from + 1, std::move(row));
    chooseRow(from + 1);
}

void WellListPanel::deleteRow()
{
    const int row = currentRow();
    // The stack takes ownership of the command and carries out the deletion during the push.
    if (row >= 0)
        undo_->push(new DeleteWellCommand(model_, *this, row));
}

void WellListPanel::moveRow(int by)
{
    const int from = currentRow();
    const int to = from + by;
    // With no row chosen `from` is -1 and a move down would give 0, a valid row, so `from` needs a
    // test of its own.
    if (from < 0 || to < 0 || to >= model_.rowCount())
        return;
    model_.moveWell(from, to);
    // The same well stays chosen and only its place changes, so rowChosen is not sent and its
    // inputs are not loaded again.
    choosing_ = true;
    table_->setCurrentIndex(model_.index(to, 0));
    choosing_ = false;
}
