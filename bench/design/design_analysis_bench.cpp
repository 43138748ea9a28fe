// Cost of the design answers of one well: the whole analysis (mass, level,
// chart, sensitivity) and each part alone, on the window's default well, on
// a well that needs a mass and has a critical level, and on deep ones.

#include "design/DesignAnalysis.h"
#include "tests/support/CalcFixtures.h"

#include <benchmark/benchmark.h>

namespace {

calc::InputTexts weakSoil()
{
    calc::InputTexts t = calc::testing::withWaterLevel(calc::testing::defaultTexts(), "0,35");
    t.soil = {"18", "10", "10", "5", "5", "12"};
    return t;
}

calc::InputTexts withHeight(calc::InputTexts t, const char* height)
{
    t.wellHeight = height;
    return t;
}

void BM_AnalyseDesign(benchmark::State& state, calc::InputTexts texts)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(design::analyseDesign(texts));
}
BENCHMARK_CAPTURE(BM_AnalyseDesign, default_well_H2, calc::testing::defaultTexts())
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyseDesign, weak_soil_H2, weakSoil())->Unit(benchmark::kMillisecond);
// Deeper wells: the level search stays within a few dozen runs.
BENCHMARK_CAPTURE(BM_AnalyseDesign, weak_soil_H6, withHeight(weakSoil(), "6"))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AnalyseDesign, default_well_H1E7,
                  withHeight(calc::testing::defaultTexts(), "10000000"))
    ->Unit(benchmark::kMillisecond);

// The analysis the batch checker makes: no chart.
void BM_AnalyseDesignWithoutChart(benchmark::State& state)
{
    const calc::InputTexts texts = weakSoil();
    design::DesignOptions options;
    options.chart = false;
    for (auto _ : state)
        benchmark::DoNotOptimize(design::analyseDesign(texts, options));
}
BENCHMARK(BM_AnalyseDesignWithoutChart)->Unit(benchmark::kMillisecond);

const design::WellInputs& preparedWeakSoil()
{
    static const design::WellInputs well = *design::prepareWell(weakSoil()).well;
    return well;
}

// Each answer alone, on the converted inputs.
template <typename Part>
void BM_Part(benchmark::State& state, Part part)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(part(preparedWeakSoil()));
}
BENCHMARK_CAPTURE(BM_Part, required_mass,
                  [](const design::WellInputs& w) { return design::findRequiredMass(w); })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Part, critical_level, &design::findCriticalLevel)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Part, chart,
                  [](const design::WellInputs& w) { return design::chartStability(w); })
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Part, sensitivity, &design::analyseSensitivity)
    ->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
