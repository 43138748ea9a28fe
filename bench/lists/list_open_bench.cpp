// Opening a line of wells from an Excel workbook in the window: the sheet
// read into a list, every row computed with its design answers (what the
// panel «Колодцы» shows), and the panel's table filled. Run as
//   build/bench/lists/list_open_bench
#include "app/WellListModel.h"
#include "app/WellListPanel.h"
#include "lists/ListFiles.h"
#include "welltable/RowSummary.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <map>
#include <memory>

#include <benchmark/benchmark.h>

namespace {

// A varied line: three well sizes, water levels down the well, every
// seventh well with free soil and an additional mass.
lists::WellList generatedLine(int count)
{
    lists::WellList list;
    const char* diameters[] = {"630", "800", "1000"};
    for (int i = 0; i < count; ++i) {
        welltable::Row row = welltable::defaultRow("К-" + std::to_string(i + 1));
        welltable::cellOf(row, welltable::Column::Diameter) = diameters[i % 3];
        welltable::cellOf(row, welltable::Column::H) = std::to_string(2 + i % 4) + ",5";
        welltable::cellOf(row, welltable::Column::H0) = "0," + std::to_string(1 + i % 9);
        if (i % 7 == 0) {
            welltable::cellOf(row, welltable::Column::Soil) = "произвольный";
            const char* soil[] = {"17", "35", "20", "24", "18", "11"};
            for (size_t c = 0; c < welltable::kSoilColumns.size(); ++c)
                welltable::cellOf(row, welltable::kSoilColumns[c]) = soil[c];
            welltable::cellOf(row, welltable::Column::MDop) = "40";
        }
        list.insertRow(list.rowCount(), std::move(row));
    }
    return list;
}

class Workbook {
public:
    explicit Workbook(int rows) : path_(folder_.filePath(QStringLiteral("line.xlsx")).toStdString())
    {
        lists::writeListWorkbook(generatedLine(rows), path_);
    }
    const std::string& path() const { return path_; }

private:
    QTemporaryDir folder_;
    std::string path_;
};

const Workbook& workbookOf(int rows)
{
    static std::map<int, std::unique_ptr<Workbook>> books;
    auto& book = books[rows];
    if (!book)
        book = std::make_unique<Workbook>(rows);
    return *book;
}

// The sheet read into a list, each row checked as it is read.
void BM_ReadWorkbookList(benchmark::State& state)
{
    const std::string& path = workbookOf(static_cast<int>(state.range(0))).path();
    for (auto _ : state)
        benchmark::DoNotOptimize(lists::readList(path).list.rowCount());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadWorkbookList)->Arg(10'000)->Unit(benchmark::kMillisecond);

// Every row's results with the design answers and its summary texts.
void BM_ComputeListResults(benchmark::State& state)
{
    const lists::WellList list = lists::readList(workbookOf(static_cast<int>(state.range(0))).path()).list;
    for (auto _ : state) {
        for (size_t r = 0; r < list.rowCount(); ++r) {
            const welltable::RowResult result = welltable::evaluateRow(list.row(r), static_cast<long>(r) + 2);
            benchmark::DoNotOptimize(welltable::summarizeRow(list.row(r), result));
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ComputeListResults)->Arg(10'000)->Unit(benchmark::kMillisecond);

// What «Открыть список колодцев…» does before the window answers again:
// read, check every row, fill the panel.
void BM_OpenListInThePanel(benchmark::State& state)
{
    const std::string& path = workbookOf(static_cast<int>(state.range(0))).path();
    WellListModel model;
    WellListPanel panel(model, nullptr);
    for (auto _ : state)
        model.setList(lists::readList(path).list);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenListInThePanel)->Arg(10'000)->Unit(benchmark::kMillisecond);

// The same until the last design answer is in its column, found on the
// thread pool while the window stays responsive.
void BM_OpenListUntilEveryAnswer(benchmark::State& state)
{
    const std::string& path = workbookOf(static_cast<int>(state.range(0))).path();
    WellListModel model;
    WellListPanel panel(model, nullptr);
    for (auto _ : state) {
        model.setList(lists::readList(path).list);
        while (model.answersPending())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenListUntilEveryAnswer)->Arg(10'000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
