// Cost of painting the well scheme: DrawWellScheme on the 489 × 3080 image of
// a 30 m well (target: under 10 ms), and the default 2 m well for comparison;
// and a report's picture of the well, drawn at the finer scale print takes.

#include "scheme/SchemeCommand.h"
#include "scheme/SchemePicture.h"
#include "scheme/WellScheme.h"
#include "tests/support/CalcFixtures.h"


#include <benchmark/benchmark.h>

namespace {

calc::InputTexts wellTexts(const char* wellHeight, const char* waterLevel)
{
    calc::InputTexts t = calc::testing::defaultTexts();
    t.wellHeight = wellHeight;
    t.waterLevel = waterLevel;
    return t;
}

void BM_DrawWellScheme(benchmark::State& state, const char* wellHeight, const char* waterLevel)
{
    QImage image(scheme::kInitialImageWidth, scheme::kInitialImageHeight, QImage::Format_RGB32);
    calc::FlotationCase c;
    scheme::DrawingState drawing;
    const scheme::SchemeStyle style;
    const scheme::SchemePlan plan =
        scheme::drawSchemeFromInputs(image, c, wellTexts(wellHeight, waterLevel), style, drawing);
    if (!plan.accepted()) {
        state.SkipWithError(plan.check.message.c_str());
        return;
    }
    for (auto _ : state) {
        scheme::DrawWellScheme(image, c, style, drawing);
        benchmark::DoNotOptimize(image.constBits());
    }
    state.counters["rows"] = image.height();
}
BENCHMARK_CAPTURE(BM_DrawWellScheme, H30, "30", "1,5")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawWellScheme, H30_dry_to_28m, "30", "28")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DrawWellScheme, H2, "2", "1,5")->Unit(benchmark::kMillisecond);

void BM_ReportSchemePicture(benchmark::State& state, const char* wellHeight)
{
    const calc::InputTexts texts = wellTexts(wellHeight, "1,5");
    for (auto _ : state) {
        const scheme::SchemePicture picture = scheme::drawReportSchemePicture(texts, {});
        benchmark::DoNotOptimize(picture.image.constBits());
        state.counters["pixels"] = picture.image.width() * picture.image.height();
    }
}
BENCHMARK_CAPTURE(BM_ReportSchemePicture, H2, "2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ReportSchemePicture, H30, "30")->Unit(benchmark::kMillisecond);

}  // namespace
