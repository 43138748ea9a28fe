#include "app/WellListPanel.h"

#include "lists/RowSummary.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

using lists::Column;

enum TableColumn { kName, kDiameter, kHeight, kLevel, kExtraMass, kFactor, kVerdict,
                   kRequiredMass, kCriticalLevel, kTableColumns };
static_assert(kTableColumns == lists::kSummaryColumnCount, "a column for each summary text");

const QColor kFailingColour(255, 200, 200);
// What a design answer's cell says until the answer is found.
const QString kAnswerPending = QStringLiteral("…");
const QString kAnswerPendingTip = QStringLiteral("Вычисляется…");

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

}  // namespace

WellListPanel::WellListPanel(QWidget* parent) : QDockWidget(QStringLiteral("Колодцы"), parent)
{
    setObjectName(QStringLiteral("WellListPanel"));
    setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    // The main window gives the panel kWidth where the screen has room for
    // it; on a smaller screen the panel is narrower and its table scrolls.

    auto* body = new QWidget(this);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(4, 4, 4, 4);
    auto* buttons = new QHBoxLayout;
    QToolButton* add = button(body, "AddWell", QStringLiteral("Добавить"),
                              QStringLiteral("Добавить колодец"));
    QToolButton* duplicate = button(body, "DuplicateWell", QStringLiteral("Копировать"),
                                    QStringLiteral("Копировать колодец"));
    QToolButton* remove = button(body, "DeleteWell", QStringLiteral("Удалить"),
                                 QStringLiteral("Удалить колодец"));
    QToolButton* up = button(body, "MoveWellUp", QStringLiteral("Выше"),
                             QStringLiteral("Переместить колодец выше"));
    QToolButton* down = button(body, "MoveWellDown", QStringLiteral("Ниже"),
                               QStringLiteral("Переместить колодец ниже"));
    for (QToolButton* b : {add, duplicate, remove, up, down})
        buttons->addWidget(b);
    buttons->addStretch(1);
    layout->addLayout(buttons);

    table_ = new QTableWidget(0, kTableColumns, body);
    table_->setObjectName(QStringLiteral("WellListTable"));
    table_->setAccessibleName(QStringLiteral("Колодцы списка"));
    // Short headers, so that every column fits the panel; the tooltips say
    // them in full.
    const struct {
        QString header, tip;
        int width;
    } columns[kTableColumns] = {
        {QStringLiteral("Колодец"), QStringLiteral("Название колодца"), 75},
        {QStringLiteral("D"), QStringLiteral("Диаметр колодца, мм"), 45},
        {QStringLiteral("H"), QStringLiteral("Высота колодца, м"), 40},
        {QStringLiteral("H0"), QStringLiteral("Уровень грунтовых вод, м"), 40},
        {QStringLiteral("m_доп"), QStringLiteral("Дополнительная масса, кг"), 50},
        {QStringLiteral("n_вс"), QStringLiteral("Коэффициент устойчивости на всплытие"), 45},
        {QStringLiteral("Вывод"), QStringLiteral("Условие устойчивости"), 105},
        {QStringLiteral("m_доп треб."),
         QStringLiteral("Требуемая дополнительная масса, кг"), 80},
        {QStringLiteral("H0 кр"), QStringLiteral("Критический уровень грунтовых вод, м"), 60},
    };
    for (int column = 0; column < kTableColumns; ++column) {
        auto* header = new QTableWidgetItem(columns[column].header);
        header->setToolTip(columns[column].tip);
        table_->setHorizontalHeaderItem(column, header);
        table_->setColumnWidth(column, columns[column].width);
    }
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    table_->verticalHeader()->setDefaultSectionSize(20);
    table_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(table_, 1);

    problem_ = new QLabel(body);
    problem_->setObjectName(QStringLiteral("WellListProblem"));
    problem_->setWordWrap(true);
    problem_->setStyleSheet(QStringLiteral("color: #a00000"));
    problem_->hide();
    layout->addWidget(problem_);
    setWidget(body);

    connect(add, &QToolButton::clicked, this, &WellListPanel::addRow);
    connect(duplicate, &QToolButton::clicked, this, &WellListPanel::duplicateRow);
    connect(remove, &QToolButton::clicked, this, &WellListPanel::deleteRow);
    connect(up, &QToolButton::clicked, this, [this] { moveRow(-1); });
    connect(down, &QToolButton::clicked, this, [this] { moveRow(1); });
    connect(table_, &QTableWidget::currentCellChanged, this,
            [this](int row, int, int previous, int) {
                if (!filling_ && row != previous && row >= 0)
                    emit rowChosen(row);
            });
    connect(table_, &QTableWidget::cellChanged, this, &WellListPanel::nameEdited);
}

WellListPanel::~WellListPanel()
{
    if (answersCancelled_)
        *answersCancelled_ = true;
    answerThreads_.clear();
    answerThreads_.waitForDone();
}

void WellListPanel::setList(lists::WellList list)
{
    list_ = std::move(list);
    results_.assign(list_.rowCount(), {});
    pendingAnswers_ = 0;
    filling_ = true;
    table_->setRowCount(static_cast<int>(list_.rowCount()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        Result& result = results_[static_cast<size_t>(row)];
        result.result = lists::evaluateRow(list_.row(static_cast<size_t>(row)), row + 2, false);
        result.met = !lists::rowFails(result.result);
        result.computation = ++lastComputation_;
        result.answersPending = result.result.computed;
        pendingAnswers_ += result.answersPending ? 1 : 0;
        showRow(row);
    }
    filling_ = false;
    findPendingAnswers();
    problem_->hide();
    chooseRow(list_.rowCount() > 0 ? 0 : -1);
    emit listChanged();
}

int WellListPanel::currentRow() const { return table_->currentRow(); }

void WellListPanel::chooseRow(int row)
{
    if (row < 0 || row >= table_->rowCount())
        return;
    filling_ = true;
    table_->setCurrentCell(row, kName);
    filling_ = false;
    emit rowChosen(row);
}

void WellListPanel::setCurrentRow(lists::Row row)
{
    const int index = currentRow();
    if (index < 0)
        return;
    lists::cellOf(row, Column::Name) = list_.cell(static_cast<size_t>(index), Column::Name);
    list_.setRow(static_cast<size_t>(index), std::move(row));
    compute(index);
    emit listChanged();
}

void WellListPanel::showRowProblem(const QString& problem)
{
    problem_->setText(problem);
    problem_->setVisible(!problem.isEmpty());
}

void WellListPanel::compute(int row)
{
    Result& result = results_.at(static_cast<size_t>(row));
    result.result = lists::evaluateRow(list_.row(static_cast<size_t>(row)), row + 2);
    result.met = !lists::rowFails(result.result);
    result.computation = ++lastComputation_;
    if (result.answersPending) {
        result.answersPending = false;
        --pendingAnswers_;
    }
    showRow(row);
}

struct WellListPanel::FoundAnswers {
    size_t row;  // where the row stood when its answers were asked for
    std::uint64_t computation;
    design::DesignAnalysis design;
};

void WellListPanel::findPendingAnswers()
{
    if (answersCancelled_)
        *answersCancelled_ = true;
    answersCancelled_ = std::make_shared<std::atomic<bool>>(false);
    // Chunks small enough that the columns fill steadily, large enough that
    // posting them costs nothing beside the answers.
    constexpr size_t kChunkRows = 64;
    struct Job {
        size_t row;
        std::uint64_t computation;
        lists::Row cells;
    };
    std::vector<Job> chunk;
    const auto startChunk = [this, &chunk] {
        if (chunk.empty())
            return;
        answerThreads_.start([this, jobs = std::move(chunk), cancelled = answersCancelled_] {
            std::vector<FoundAnswers> found;
            found.reserve(jobs.size());
            for (const Job& job : jobs) {
                if (*cancelled)
                    return;
                found.push_back({job.row, job.computation,
                                 lists::evaluateRow(job.cells, static_cast<long>(job.row) + 2).design});
            }
            // The panel waits for its threads before it goes, so it is here
            // to receive the answers.
            QMetaObject::invokeMethod(
                this, [this, found = std::move(found)] { takeAnswers(found); }, Qt::QueuedConnection);
        });
        chunk.clear();
    };
    for (size_t row = 0; row < results_.size(); ++row) {
        if (!results_[row].answersPending)
            continue;
        chunk.push_back({row, results_[row].computation, list_.row(row)});
        if (chunk.size() == kChunkRows)
            startChunk();
    }
    startChunk();
}

void WellListPanel::takeAnswers(const std::vector<FoundAnswers>& found)
{
    for (const FoundAnswers& answers : found) {
        // Rows may have moved since: the row is found by its computation.
        size_t row = answers.row;
        if (row >= results_.size() || results_[row].computation != answers.computation) {
            const auto same = std::find_if(results_.begin(), results_.end(), [&](const Result& r) {
                return r.computation == answers.computation;
            });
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
        showRow(static_cast<int>(row));
    }
}

void WellListPanel::showRow(int row)
{
    const lists::RowSummary summary = lists::summarizeRow(
        list_.row(static_cast<size_t>(row)), results_.at(static_cast<size_t>(row)).result);
    QStringList texts;
    for (const std::string& cell : summary)
        texts << QString::fromStdString(cell);
    if (results_.at(static_cast<size_t>(row)).answersPending) {
        texts[kRequiredMass] = kAnswerPending;
        texts[kCriticalLevel] = kAnswerPending;
    }
    const bool failing = !results_.at(static_cast<size_t>(row)).met;
    const bool wasFilling = filling_;
    filling_ = true;
    for (int column = 0; column < kTableColumns; ++column) {
        auto* item = new QTableWidgetItem(texts[column]);
        if (column != kName)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        // Words such as «при любом уровне грунтовых вод» outgrow their column.
        if (column >= kVerdict)
            item->setToolTip(texts[column] == kAnswerPending ? kAnswerPendingTip : texts[column]);
        if (failing)
            item->setBackground(kFailingColour);
        table_->setItem(row, column, item);
    }
    filling_ = wasFilling;
}

void WellListPanel::nameEdited(int row, int column)
{
    if (filling_ || column != kName)
        return;
    lists::Row cells = list_.row(static_cast<size_t>(row));
    lists::cellOf(cells, Column::Name) = table_->item(row, column)->text().toStdString();
    list_.setRow(static_cast<size_t>(row), std::move(cells));
    emit listChanged();
}

void WellListPanel::addRow()
{
    const int at = currentRow() + 1;
    const lists::Row row =
        lists::defaultRow("Колодец " + std::to_string(list_.rowCount() + 1));
    list_.insertRow(static_cast<size_t>(at), row);
    results_.insert(results_.begin() + at, Result{});
    filling_ = true;
    table_->insertRow(at);
    compute(at);
    filling_ = false;
    chooseRow(at);
    emit listChanged();
}

void WellListPanel::duplicateRow()
{
    const int from = currentRow();
    if (from < 0)
        return;
    lists::Row row = list_.row(static_cast<size_t>(from));
    lists::cellOf(row, Column::Name) += " (копия)";
    list_.insertRow(static_cast<size_t>(from + 1), std::move(row));
    results_.insert(results_.begin() + from + 1, Result{});
    filling_ = true;
    table_->insertRow(from + 1);
    compute(from + 1);
    filling_ = false;
    chooseRow(from + 1);
    emit listChanged();
}

void WellListPanel::deleteRow()
{
    const int row = currentRow();
    if (row < 0)
        return;
    list_.removeRow(static_cast<size_t>(row));
    if (results_[static_cast<size_t>(row)].answersPending)
        --pendingAnswers_;
    results_.erase(results_.begin() + row);
    filling_ = true;
    table_->removeRow(row);
    filling_ = false;
    chooseRow(std::min(row, table_->rowCount() - 1));
    emit listChanged();
}

void WellListPanel::moveRow(int by)
{
    const int from = currentRow();
    const int to = from + by;
    if (from < 0 || to < 0 || to >= table_->rowCount())
        return;
    list_.moveRow(static_cast<size_t>(from), static_cast<size_t>(to));
    std::swap(results_[static_cast<size_t>(from)], results_[static_cast<size_t>(to)]);
    filling_ = true;
    // The line numbers of the messages follow the rows.
    compute(from);
    compute(to);
    table_->setCurrentCell(to, kName);
    filling_ = false;
    emit listChanged();
}
