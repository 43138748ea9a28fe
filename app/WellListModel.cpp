/*
 * Keeps a list of wells, the evaluated result of each row and the summary texts for its cells, all
 * indexed by the same row number, and offers them to Qt views as an editable table. Loading a list
 * evaluates the rows without design answers, then leaves those to pool threads, which work on
 * copies of the inputs and post their findings back to the model's own thread. Changed inputs and
 * inserted wells are evaluated at once, design answers included. A computation id ties each answer
 * to the evaluation it was asked for, so rows may move or change while the threads work.
 */
#include "app/WellListModel.h"

#include "calc/Verdict.h"
#include "design/DesignTexts.h"
#include "lists/ListFiles.h"
#include "welltable/RowState.h"

#include <QBrush>
#include <QColor>
#include <QMetaObject>

#include <algorithm>
#include <optional>

namespace {

using welltable::Column;
using welltable::SummaryColumn;

const QColor kFailingColour(255, 200, 200);
// What a design answer's cell says until the answer is found.
const QString kAnswerPending = QStringLiteral("…");
const QString kAnswerPendingTip = QStringLiteral("Вычисляется…");

// The panel's short headers, so that every column fits; the tooltips say
// them in full.
const QString kTips[welltable::kSummaryColumnCount] = {
    QStringLiteral("Название колодца"),
    QStringLiteral("Диаметр колодца, мм"),
    QStringLiteral("Высота колодца, м"),
    QStringLiteral("Уровень грунтовых вод, м"),
    QStringLiteral("Дополнительная масса, кг"),
    QStringLiteral("Коэффициент устойчивости на всплытие"),
    QStringLiteral("Условие устойчивости"),
    QStringLiteral("Требуемая дополнительная масса, кг"),
    QStringLiteral("Критический уровень грунтовых вод, м"),
    QStringLiteral("Примечание к колодцу из файла сети"),
};

// The elevations, after the summary's columns: a line imported from its
// design is edited there.
constexpr Column kElevationColumns[WellListModel::kElevationColumnCount] = {
    Column::ZGround, Column::ZBottom, Column::ZGw};
const QString kElevationHeaders[WellListModel::kElevationColumnCount] = {
    QStringLiteral("Отм. земли"), QStringLiteral("Отм. дна"), QStringLiteral("Отм. УГВ")};
const QString kElevationTips[WellListModel::kElevationColumnCount] = {
    QStringLiteral("Отметка земли (люка), м"), QStringLiteral("Отметка дна колодца, м"),
    QStringLiteral("Отметка уровня грунтовых вод, м")};

constexpr int kSummaryColumns = static_cast<int>(welltable::kSummaryColumnCount);

// The place of a table column among the elevations, counted from 0, or nothing for a column
// outside them. With ten summary columns, column 9 gives nothing, column 10 gives 0, column 12
// gives 2 and column 13 nothing again.
std::optional<int> elevationIndexOf(int column)
{
    if (column < kSummaryColumns || column >= kSummaryColumns + WellListModel::kElevationColumnCount)
        return std::nullopt;
    return column - kSummaryColumns;
}

// The well's input shown in a column, for the columns edited in place.
std::optional<Column> inputOf(int summaryColumn)
{
    // Elevations go first: their column numbers lie past the summary's, so none of the cases below
    // would match them.
    if (const std::optional<int> elevation = elevationIndexOf(summaryColumn))
        return kElevationColumns[*elevation];
    switch (static_cast<SummaryColumn>(summaryColumn)) {
    case SummaryColumn::Name: return Column::Name;
    case SummaryColumn::Diameter: return Column::Diameter;
    case SummaryColumn::Height: return Column::H;
    case SummaryColumn::Level: return Column::H0;
    case SummaryColumn::ExtraMass: return Column::MDop;
    // The computed columns and the note have no input here, which makes them read-only: flags()
    // and setData() both ask this function.
    default: return std::nullopt;
    }
}

// The elevations an H or H0 the row does not type comes from:
// «Отметка земли 102,30 − отметка дна 99,10».
QString elevationsOf(const lists::WellList& list, size_t row, int column)
{
    const bool height = column == static_cast<int>(SummaryColumn::Height);
    if (!height && column != static_cast<int>(SummaryColumn::Level))
        return {};
    // A typed value is not derived from anything, so there is no subtraction to show.
    if (!list.cell(row, height ? Column::H : Column::H0).empty())
        return {};
    const std::string& ground = list.cell(row, Column::ZGround);
    const std::string& lower = list.cell(row, height ? Column::ZBottom : Column::ZGw);
    // Both elevations are needed; with one missing the text would show half a subtraction.
    if (ground.empty() || lower.empty())
        return {};
    return QStringLiteral("Отметка земли %1 − отметка %2 %3")
        .arg(QString::fromStdString(ground), height ? QStringLiteral("дна") : QStringLiteral("УГВ"),
             QString::fromStdString(lower));
}

// Only these two columns show the pending mark, so the rest of a row can be read while its design
// answers are still being found.
bool isAnswerColumn(int column)
{
    return column == static_cast<int>(SummaryColumn::RequiredMass) ||
           column == static_cast<int>(SummaryColumn::CriticalLevel);
}

}  // namespace

WellListModel::WellListModel(QObject* parent) : QAbstractTableModel(parent) {}

// The order matters. The flag stops running jobs before their next well, clear() drops the jobs
// not yet started, and waitForDone() then waits only for the wells in hand. Without the wait a
// worker could post its answers to a model already destroyed.
WellListModel::~WellListModel()
{
    if (answersCancelled_)
        *answersCancelled_ = true;
    answerThreads_.clear();
    answerThreads_.waitForDone();
}

void WellListModel::setList(lists::WellList list)
{
    beginResetModel();
    list_ = std::move(list);
    results_.assign(list_.rowCount(), {});
    summaries_.assign(list_.rowCount(), {});
    // The fresh results carry no pending flag, so compute() subtracts nothing from this zero and
    // the loop counts up from it.
    pendingAnswers_ = 0;
    for (size_t row = 0; row < results_.size(); ++row) {
        compute(row, false);
        Result& result = results_[row];
        // Only a computed row has design answers to wait for; a row that could not be computed is
        // finished already.
        result.answersPending = result.result.computed;
        pendingAnswers_ += result.answersPending ? 1 : 0;
    }
    endResetModel();
    // Called even when no row is pending, because it also cancels the search still running for the
    // previous list.
    findPendingAnswers();
    emit listChanged();
}

void WellListModel::setModified(bool modified)
{
    list_.setModified(modified);
    emit listChanged();
}

// Copies the bare results in row order, so that entry i belongs to row i of the list.
std::vector<welltable::CheckedRow> WellListModel::checkedRows() const
{
    std::vector<welltable::RowResult> results;
    results.reserve(results_.size());
    for (const Result& result : results_)
        results.push_back(result.result);
    return lists::checkedRows(list_, results);
}

// Evaluates one row afresh and renews its summary. The new id makes any answer still being sought
// for the earlier inputs match no row in takeAnswers(). With `designAnswers` true the search runs
// on the calling thread before this returns.
void WellListModel::compute(size_t row, bool designAnswers)
{
    Result& result = results_.at(row);
    result.result = welltable::evaluateRow(list_.row(row), lineOf(static_cast<int>(row)),
                                           designAnswers, list_.rowLayout());
    result.met = !welltable::rowFails(result.result);
    result.computation = ++lastComputation_;
    // The awaited answer belongs to the old id and will be dropped on arrival, so the count must
    // go down here; otherwise it would never reach zero.
    if (result.answersPending) {
        result.answersPending = false;
        --pendingAnswers_;
    }
    summaries_.at(row) = welltable::summarizeRow(list_.row(row), result.result);
}

// The whole row is announced, since one changed input can alter the results, the verdict and the
// background of every cell.
void WellListModel::rowShown(size_t row)
{
    const int r = static_cast<int>(row);
    emit dataChanged(index(r, 0), index(r, columnCount() - 1));
}

void WellListModel::setRowInputs(int row, welltable::Row cells)
{
    const auto r = static_cast<size_t>(row);
    // Whatever name the caller put into `cells` is overwritten; renaming goes through setData().
    welltable::cellOf(cells, Column::Name) = list_.cell(r, Column::Name);
    list_.setRow(r, std::move(cells));
    compute(r, true);
    rowShown(r);
    emit listChanged();
}

// `at` runs from 0 to the number of rows, the latter appending the well. The list, the results and
// the summaries each get an entry at the same place, or the row numbers would no longer agree.
void WellListModel::insertWell(int at, welltable::Row cells)
{
    beginInsertRows({}, at, at);
    const auto r = static_cast<size_t>(at);
    list_.insertRow(r, std::move(cells));
    results_.insert(results_.begin() + at, Result{});
    summaries_.insert(summaries_.begin() + at, welltable::RowSummary{});
    // Evaluated before endInsertRows(), so that a view asking for the new row finds its result and
    // summary in place.
    compute(r, true);
    endInsertRows();
    // The rows below moved down a line: their messages say so.
    for (size_t below = r + 1; below < results_.size(); ++below) {
        if (!results_[below].result.computed)
            compute(below, true);
    }
    emit listChanged();
}

welltable::Row WellListModel::removeWell(int row)
{
    const auto r = static_cast<size_t>(row);
    welltable::Row removed = list_.row(r);
    beginRemoveRows({}, row, row);
    list_.removeRow(r);
    // The wait of a removed row goes with it; its answer will later find no row with its id.
    if (results_[r].answersPending)
        --pendingAnswers_;
    results_.erase(results_.begin() + row);
    summaries_.erase(summaries_.begin() + row);
    endRemoveRows();
    for (size_t below = r; below < results_.size(); ++below) {
        if (!results_[below].result.computed) {
            compute(below, true);
            rowShown(below);
        }
    }
    emit listChanged();
    // Removing the last pending row ends the wait for the others. The signal also goes out when
    // nothing was pending, so receivers must bear it more than once.
    if (pendingAnswers_ == 0)
        emit answersFound();
    return removed;
}

void WellListModel::moveWell(int from, int to)
{
    // beginMoveRows() refuses to move a row onto itself, and the vectors below are indexed without
    // a check.
    if (from == to || from < 0 || to < 0 || from >= rowCount() || to >= rowCount())
        return;
    // Qt counts the destination before the row is taken out and inserts in front of it. Moving row
    // 1 down to row 3 therefore needs 4, while moving row 3 up to row 1 needs just 1.
    beginMoveRows({}, from, from, {}, to > from ? to + 1 : to);
    list_.moveRow(static_cast<size_t>(from), static_cast<size_t>(to));
    // `to` is the place after the removal: A B C D with from 1 and to 3 becomes A C D, then A C D
    // B.
    const auto move = [from, to](auto& items) {
        auto taken = std::move(items[static_cast<size_t>(from)]);
        items.erase(items.begin() + from);
        items.insert(items.begin() + to, std::move(taken));
    };
    move(results_);
    move(summaries_);
    endMoveRows();
    // The line numbers of the messages follow the rows.
    for (const int row : {from, to}) {
        if (!results_[static_cast<size_t>(row)].result.computed) {
            compute(static_cast<size_t>(row), true);
            rowShown(static_cast<size_t>(row));
        }
    }
    emit listChanged();
}

// One well's answers on their way from a worker to the model. The row is only a first guess; the
// computation id decides.
struct WellListModel::FoundAnswers {
    size_t row;  // where the row stood when its answers were asked for
    std::uint64_t computation;
    design::DesignAnalysis design;
};

void WellListModel::findPendingAnswers()
{
    // Each run shares its own flag with its jobs, so setting the old one stops the old run and
    // leaves the new one alone.
    if (answersCancelled_)
        *answersCancelled_ = true;
    answersCancelled_ = std::make_shared<std::atomic<bool>>(false);
    // Chunks small enough that the columns fill steadily, large enough that
    // posting them costs nothing beside the answers.
    constexpr size_t kChunkRows = 64;
    // The texts are copies, so that a worker never reads the list while the model's thread may be
    // changing it.
    struct Job {
        size_t row;
        std::uint64_t computation;
        calc::InputTexts texts;
    };
    std::vector<Job> chunk;
    const auto startChunk = [this, &chunk] {
        if (chunk.empty())
            return;
        // 150 pending rows become tasks of 64, 64 and 22 wells. Each task owns its jobs and a
        // share of the cancel flag, so neither depends on this function's locals once it returns.
        answerThreads_.start([this, jobs = std::move(chunk), cancelled = answersCancelled_] {
            std::vector<FoundAnswers> found;
            found.reserve(jobs.size());
            for (const Job& job : jobs) {
                // Looked at before each well. A cancelled task posts nothing, not even the wells
                // it has already finished.
                if (*cancelled)
                    return;
                // designAnswersOf throws nothing: a worker never ends the
                // program, whatever a well makes of the search.
                found.push_back({job.row, job.computation, welltable::designAnswersOf(job.texts)});
            }
            // The model waits for its threads before it goes, so it is here
            // to receive the answers.
            QMetaObject::invokeMethod(
                this, [this, found = std::move(found)] { takeAnswers(found); }, Qt::QueuedConnection);
        });
        // A vector moved from is left in an unspecified state; clearing it makes it an empty chunk
        // again.
        chunk.clear();
    };
    for (size_t row = 0; row < results_.size(); ++row) {
        if (!results_[row].answersPending)
            continue;
        welltable::RowInputs inputs;
        // A value returned here means the inputs could not be read, so the row stops waiting and
        // no job is made for it.
        if (welltable::windowInputs(list_.row(row), lineOf(static_cast<int>(row)), inputs)) {
            results_[row].answersPending = false;  // a computed row always reads
            --pendingAnswers_;
            continue;
        }
        chunk.push_back({row, results_[row].computation, inputs.texts});
        if (chunk.size() == kChunkRows)
            startChunk();
    }
    // Sends the last, partly filled chunk; does nothing when the rows ended exactly on a full one.
    startChunk();
}

// Runs on the model's thread through the queued call, so it may change the rows without a lock.
void WellListModel::takeAnswers(const std::vector<FoundAnswers>& found)
{
    for (const FoundAnswers& answers : found) {
        // Rows may have moved since: the row is found by its computation.
        size_t row = answers.row;
        // The bounds are tested first, because the list may have become shorter since the answers
        // were asked for.
        if (row >= results_.size() || results_[row].computation != answers.computation) {
            const auto same = std::find_if(results_.begin(), results_.end(), [&](const Result& r) {
                return r.computation == answers.computation;
            });
            // The row was evaluated again, removed or replaced with its list. Each of those has
            // already settled the pending count, so nothing is subtracted here.
            if (same == results_.end())
                continue;
            row = static_cast<size_t>(same - results_.begin());
        }
        Result& result = results_[row];
        if (!result.answersPending)
            continue;
        result.result.design = answers.design;
        result.answersPending = false;
        --pendingAnswers_;
        summaries_[row] = welltable::summarizeRow(list_.row(row), result.result);
        rowShown(row);
    }
    // Tested once per chunk, after all its rows are filled, so receivers find every answer in
    // place.
    if (pendingAnswers_ == 0)
        emit answersFound();
}

int WellListModel::rowCount(const QModelIndex& parent) const
{
    // A table has no rows below a cell, hence 0 for a valid parent; columnCount() follows the same
    // Qt convention.
    return parent.isValid() ? 0 : static_cast<int>(list_.rowCount());
}

int WellListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kSummaryColumns + kElevationColumnCount;
}

bool WellListModel::hasElevations() const
{
    for (size_t row = 0; row < list_.rowCount(); ++row) {
        for (Column column : kElevationColumns) {
            // Any text counts, even one that does not read as a number, so that a mistyped
            // elevation stays in sight.
            if (!list_.cell(row, column).empty())
                return true;
        }
    }
    return false;
}

bool WellListModel::hasNotes() const
{
    for (size_t row = 0; row < list_.rowCount(); ++row) {
        if (!list_.cell(row, Column::Note).empty())
            return true;
    }
    return false;
}

// The panel wraps the columns that return words here and passes the words on to its table for
// fitting. Elevation columns match no case and return none.
QStringList WellListModel::wordsOf(int column)
{
    const auto words = [](std::initializer_list<std::string_view> texts) {
        QStringList list;
        for (const std::string_view text : texts)
            list << QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
        return list;
    };
    switch (static_cast<SummaryColumn>(column)) {
    case SummaryColumn::Verdict:
        return words({calc::verdictStateText({.met = true}), calc::verdictStateText({.met = false}),
                      welltable::kWaterBelowBottomVerdict})
               << QString::fromStdString(calc::verdictReportText({.met = true, .reasonShown = true}));
    case SummaryColumn::RequiredMass:
        return words({welltable::kNoAnswerNeeded, design::kMassNotHelpingText,
                      design::massBeyondSearchText(), design::kNoAnswerText}) << kAnswerPending;
    case SummaryColumn::CriticalLevel:
        return words({welltable::kNoAnswerNeeded, design::kAnyLevelText, design::kNoLevelText,
                      design::tooTallText(), design::kNoAnswerText}) << kAnswerPending;
    default:
        return {};
    }
}

QVariant WellListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const auto row = static_cast<size_t>(index.row());
    const int column = index.column();
    const bool pending = results_[row].answersPending && isAnswerColumn(column);
    const std::optional<int> elevation = elevationIndexOf(column);
    // The pending mark goes before everything else. Elevations come straight from the list, since
    // the summary has no entry for their columns and indexing it with them would run past its end.
    const QString text =
        pending     ? kAnswerPending
        : elevation ? QString::fromStdString(list_.cell(row, kElevationColumns[*elevation]))
                    : QString::fromStdString(summaries_[row][static_cast<size_t>(column)]);
    switch (role) {
    case Qt::DisplayRole:
        return text;
    case Qt::EditRole:
        // The editor starts from the cell as stored, not from the summary's text: an H that
        // follows from elevations is empty in the list and opens empty.
        if (const std::optional<Column> input = inputOf(column))
            return QString::fromStdString(list_.cell(row, *input));
        return text;
    case Qt::ToolTipRole:
        // Words such as «при любом уровне грунтовых вод» outgrow their column.
        if (column >= static_cast<int>(SummaryColumn::Verdict))
            return pending ? kAnswerPendingTip : text;
        if (const QString elevations = elevationsOf(list_, row, column); !elevations.isEmpty())
            return elevations;
        return {};
    case Qt::BackgroundRole:
        // The column is not asked, so a failing well is coloured across its whole row.
        if (!results_[row].met)
            return QBrush(kFailingColour);
        return {};
    default:
        return {};
    }
}

QVariant WellListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers and sections out of range go to the base class, which numbers the rows from 1.
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount())
        return QAbstractTableModel::headerData(section, orientation, role);
    if (const std::optional<int> elevation = elevationIndexOf(section)) {
        if (role == Qt::DisplayRole)
            return kElevationHeaders[*elevation];
        if (role == Qt::ToolTipRole)
            return kElevationTips[*elevation];
        return {};
    }
    if (role == Qt::DisplayRole) {
        const std::string_view brief = welltable::kSummaryHeaders[static_cast<size_t>(section)].brief;
        // A string_view need not end in a zero byte, so its length is passed along.
        return QString::fromUtf8(QByteArrayView(brief.data(), static_cast<qsizetype>(brief.size())));
    }
    if (role == Qt::ToolTipRole)
        return kTips[section];
    return {};
}

Qt::ItemFlags WellListModel::flags(const QModelIndex& index) const
{
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && inputOf(index.column()))
        flags |= Qt::ItemIsEditable;
    return flags;
}

// Returns true only when the list really changed; read-only columns and other roles are refused.
bool WellListModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    const std::optional<Column> input = inputOf(index.column());
    if (!index.isValid() || role != Qt::EditRole || !input)
        return false;
    const auto row = static_cast<size_t>(index.row());
    welltable::Row cells = list_.row(row);
    std::string& cell = welltable::cellOf(cells, *input);
    const std::string typed = value.toString().trimmed().toStdString();
    // Spaces around the text do not count: typing " 1000 " over "1000" changes nothing, and the
    // list is not touched.
    if (cell == typed)
        return false;
    cell = typed;
    list_.setRow(row, std::move(cells));
    // A new name alters only the summary. The computation id stays, so design answers still on
    // their way remain valid for the row.
    if (*input == Column::Name) {
        summaries_[row] = welltable::summarizeRow(list_.row(row), results_[row].result);
    } else {
        compute(row, true);
    }
    rowShown(row);
    emit listChanged();
    // Sent last, when the row and its results are up to date for whoever reads them in reply.
    if (*input != Column::Name)
        emit rowInputsEdited(index.row());
    return true;
}
