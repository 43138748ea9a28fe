// Cost of one flotation check: the calculation alone, and the whole calculate
// sequence from the input texts.

#include "calc/Calculation.h"
#include "calc/ComputeFlotation.h"
#include "calc/NumberText.h"
#include "tests/support/CalcFixtures.h"

#include <benchmark/benchmark.h>

namespace {

calc::InputTexts defaultTexts(const char* waterLevel)
{
    return calc::testing::withWaterLevel(calc::testing::defaultTexts(), waterLevel);
}

// The calculation on a record whose inputs are already converted; the water
// level picks the zone: 0,2 the telescope, 0,35 the cone, 1,5 the cylinder.
void BM_ComputeFlotation(benchmark::State& state, const char* waterLevel)
{
    calc::FlotationCase converted;
    calc::runCalculation(converted, defaultTexts(waterLevel));
    for (auto _ : state) {
        calc::FlotationCase c = converted;
        calc::ComputeFlotation(c);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK_CAPTURE(BM_ComputeFlotation, zone1, "0,2");
BENCHMARK_CAPTURE(BM_ComputeFlotation, zone2, "0,35");
BENCHMARK_CAPTURE(BM_ComputeFlotation, zone3, "1,5");

void BM_RunCalculationFromTexts(benchmark::State& state)
{
    const calc::InputTexts texts = defaultTexts("1,5");
    for (auto _ : state) {
        calc::FlotationCase c;
        calc::runCalculation(c, texts);
        benchmark::DoNotOptimize(c);
    }
}
BENCHMARK(BM_RunCalculationFromTexts);

void BM_FixedNumberText(benchmark::State& state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(calc::fixedNumberText(35.7417183f, 2));
}
BENCHMARK(BM_FixedNumberText);

}  // namespace

BENCHMARK_MAIN();
