// One report build as the report window makes it when it is opened: the
// template file read and parsed, the head texts inserted, the other zone
// sections deleted, the zone's formulas and the verdict written.
//   QT_QPA_PLATFORM=offscreen build/bench/report/report_build_bench

#include "report/filling/ReportBuild.h"
#include "tests/support/ReportTestInputs.h"

#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

void BM_BuildReport(benchmark::State& state, const char* waterLevel)
{
    const ReportInputs inputs = reporttest::reportInputsFor(waterLevel);
    const QString templatePath = QStringLiteral(FLOTATION_TEMPLATE_PATH);
    QTextDocument document;
    for (auto _ : state) {
        reportdoc::buildReport(document, inputs, templatePath);
        benchmark::DoNotOptimize(document.characterCount());
    }
}
BENCHMARK_CAPTURE(BM_BuildReport, zone1, "0,2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildReport, zone2, "0,35")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BuildReport, zone3, "1,5")->Unit(benchmark::kMillisecond);

}  // namespace
