// What sizing the line report's summary table to its texts costs: every
// cell's words measured once, for lines of 1,000 and 10,000 wells whose
// names, levels and answers all differ, as a designed line's do.
//   QT_QPA_PLATFORM=offscreen build/bench/report/summary_table_bench

#include "report/line/SummaryTableLayout.h"

#include <benchmark/benchmark.h>

namespace {

linereport::LineReportContents line(int wells)
{
    linereport::LineReportContents contents;
    contents.headers = {"Колодец",    "D",     "H",          "H0",       "mдоп",
                        "nвс",        "Условие устойчивости", "mдоп треб.", "H0 кр",
                        "Отм. земли", "Отм. дна", "Отм. УГВ"};
    contents.units = {"", "мм", "м", "м", "кг", "", "", "кг", "м", "м", "м", "м"};
    for (int i = 0; i < wells; ++i) {
        linereport::LineWell& well = contents.wells.emplace_back();
        const QString level =
            QStringLiteral("%1,%2").arg(1 + i % 5).arg(i % 1000, 3, 10, QChar(u'0'));
        well.summary = {QStringLiteral("КК-%1").arg(i + 1),
                        QStringLiteral("630"),
                        QStringLiteral("%1,%2").arg(3 + i % 4).arg(i % 100, 2, 10, QChar(u'0')),
                        level,
                        i % 3 ? QString() : QStringLiteral("%1,5").arg(i % 700),
                        QStringLiteral("%1,%2").arg(i % 2 ? -i % 90 : i % 40).arg(i % 100),
                        i % 2 ? QStringLiteral("выполняется, так как (Gk+Ggr)>F")
                              : QStringLiteral("выполняется"),
                        QStringLiteral("%1,%2").arg(i % 900).arg(i % 10),
                        i % 4 ? level : QStringLiteral("при любом уровне грунтовых вод"),
                        QStringLiteral("1%1,%2").arg(i % 100).arg(i % 100),
                        QStringLiteral("9%1,%2").arg(i % 10).arg(i % 100),
                        QStringLiteral("9%1,5").arg(i % 10)};
    }
    return contents;
}

void BM_SummaryTableLayout(benchmark::State& state)
{
    const linereport::LineReportContents contents = line(static_cast<int>(state.range(0)));
    const QFont font(QStringLiteral("Arial"));
    for (auto _ : state)
        benchmark::DoNotOptimize(linereport::layOutSummaryTable(contents, font).pointSize);
}
BENCHMARK(BM_SummaryTableLayout)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
