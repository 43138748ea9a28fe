// What one row's report costs the batch checker and one build costs the
// report window, for the shipped template and for templates that are far
// larger: many fonts used in the text (every distinct format is registered
// with Qt's format table on each copy) and many paragraphs.
//   QT_QPA_PLATFORM=offscreen build/bench/report/template_reuse_bench
//
// ClonePerRow is how rows were filled before: the template parsed once and
// cloned for every row. Refill is RefillableReport: one document, the
// previous fill taken back. ParsePerBuild is how the window built before:
// the file read and parsed on each activation; CachedBuild copies the
// template parsed once (ReportTemplateCache). Refused times the template
// loader on a template beyond its limits.
//
// Measured on a shared 2-core 2.1 GHz machine, Release (wall time):
//   per row                 ClonePerRow   Refill    CloneOnly
//   shipped template          3.5 ms      1.1 ms     1.0 ms
//   1,000 fonts (the limit)    49 ms      2.5 ms
//   100,000 paragraphs        602 ms      1.4 ms
//   5,000 fonts              1057 ms      refused in 1.6 ms    715 ms
//   5,000 runs, two formats                                    7.2 ms
//   1,000,000 paragraphs     7229 ms      refused in 149 ms   5388 ms
// Most of a clone is Qt registering each run's format again: 5,000 runs in
// 5,000 fonts cost a hundred times 5,000 runs in two formats. The window:
//   per build               ParsePerBuild   CachedBuild
//   shipped template           4.6 ms          2.4 ms
//   1,000 fonts                 51 ms           45 ms
//   100,000 paragraphs         363 ms          378 ms
// (building into the window's document registers the formats either way).

#include "report/filling/RefillableReport.h"
#include "report/filling/ReportBuild.h"
#include "report/filling/ReportFilling.h"
#include "report/filling/ReportTemplateCache.h"
#include "report/rtf/PageMargins.h"
#include "report/rtf/RtfReader.h"
#include "tests/support/ReportTestInputs.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTextDocument>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

enum class Variant {
    Shipped,
    Fonts1000,
    Fonts5000,
    Runs5000,  // the runs of Fonts5000 in two formats: a copy without the format table's cost
    Paragraphs100k,
    Paragraphs1M,
};

QByteArray shippedTemplate()
{
    QFile file(QStringLiteral(FLOTATION_TEMPLATE_PATH));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("no template at %s", FLOTATION_TEMPLATE_PATH);
    return file.readAll();
}

// The shipped template with `count` more fonts in its font table and one
// more paragraph at its end that has a run of text in each of them.
QByteArray withFonts(QByteArray rtf, int count)
{
    QByteArray table;
    QByteArray runs;
    for (int i = 0; i < count; ++i) {
        const QByteArray index = QByteArray::number(1000 + i);
        table += "{\\f" + index + "\\fnil\\fcharset204 Font " + QByteArray::number(i) + ";}";
        runs += "{\\f" + index + " x}";
    }
    const qsizetype tableEnd = rtf.indexOf("{\\fonttbl") + int(sizeof("{\\fonttbl")) - 1;
    rtf.insert(tableEnd, table);
    rtf.insert(rtf.lastIndexOf('}'), runs + "\\par ");
    return rtf;
}

// The shipped template with one more paragraph of `count` runs that are
// alternately bold and not.
QByteArray withRuns(QByteArray rtf, int count)
{
    rtf.insert(rtf.lastIndexOf('}'), QByteArray("{\\b x}{x}").repeated(count / 2) + "\\par ");
    return rtf;
}

// The shipped template with `count` empty paragraphs after its end.
QByteArray withParagraphs(QByteArray rtf, int count)
{
    rtf.insert(rtf.lastIndexOf('}'), QByteArray("\\par ").repeated(count));
    return rtf;
}

QString templatePath(Variant variant)
{
    static QTemporaryDir folder;
    const QString path = folder.filePath(QString::number(static_cast<int>(variant)) + ".rtf");
    if (QFile::exists(path))
        return path;
    QByteArray rtf = shippedTemplate();
    switch (variant) {
    case Variant::Shipped: break;
    case Variant::Fonts1000: rtf = withFonts(rtf, 1000 - 2); break;  // with its own 2: the limit
    case Variant::Fonts5000: rtf = withFonts(rtf, 5000); break;
    case Variant::Runs5000: rtf = withRuns(rtf, 5000); break;
    case Variant::Paragraphs100k: rtf = withParagraphs(rtf, 100'000 - 200); break;
    case Variant::Paragraphs1M: rtf = withParagraphs(rtf, 1'000'000); break;
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != rtf.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// The template parsed as before the limits: no bound at all.
void parseUnbounded(QTextDocument& document, Variant variant)
{
    QFile file(templatePath(variant));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the template");
    rtf::readDocument(file.readAll(), document);
}

const ReportInputs& rowInputs(int row)
{
    // Rows alternate between the zones, so every row changes the report.
    static const ReportInputs inputs[] = {reporttest::reportInputsFor("1,5"),
                                          reporttest::reportInputsFor("0,2"),
                                          reporttest::reportInputsFor("0,35")};
    return inputs[row % 3];
}

void BM_Row_ClonePerRow(benchmark::State& state, Variant variant)
{
    QTextDocument loaded;
    parseUnbounded(loaded, variant);
    int row = 0;
    for (auto _ : state) {
        std::unique_ptr<QTextDocument> report(loaded.clone());
        rtf::setPageMargins(*report, rtf::pageMargins(loaded));
        reportdoc::fillReport(*report, rowInputs(row++));
        benchmark::DoNotOptimize(report->characterCount());
    }
}

// The clone alone, without the fill: where the time of ClonePerRow goes.
void BM_Row_CloneOnly(benchmark::State& state, Variant variant)
{
    QTextDocument loaded;
    parseUnbounded(loaded, variant);
    for (auto _ : state) {
        std::unique_ptr<QTextDocument> report(loaded.clone());
        benchmark::DoNotOptimize(report->characterCount());
    }
}

void BM_Row_Refill(benchmark::State& state, Variant variant)
{
    reportdoc::RefillableReport report(templatePath(variant));
    int row = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(report.fill(rowInputs(row++)).characterCount());
}

void BM_Window_ParsePerBuild(benchmark::State& state, Variant variant)
{
    QTextDocument document;
    int row = 0;
    for (auto _ : state) {
        parseUnbounded(document, variant);
        reportdoc::fillReport(document, rowInputs(row++));
        benchmark::DoNotOptimize(document.characterCount());
    }
}

void BM_Window_CachedBuild(benchmark::State& state, Variant variant)
{
    reportdoc::ReportTemplateCache cache;
    const QString path = templatePath(variant);
    QTextDocument document;
    int row = 0;
    for (auto _ : state) {
        reportdoc::buildReport(document, rowInputs(row++), cache.templateAt(path));
        benchmark::DoNotOptimize(document.characterCount());
    }
}

void BM_Load_Refused(benchmark::State& state, Variant variant)
{
    const QString path = templatePath(variant);
    QTextDocument document;
    for (auto _ : state) {
        try {
            reportdoc::loadReportTemplate(document, path);
            state.SkipWithError("the template was not refused");
        } catch (const reportdoc::TemplateError&) {
        }
    }
}

constexpr auto kMs = benchmark::kMillisecond;

BENCHMARK_CAPTURE(BM_Row_ClonePerRow, shipped, Variant::Shipped)->Unit(kMs);
BENCHMARK_CAPTURE(BM_Row_Refill, shipped, Variant::Shipped)->Unit(kMs);
BENCHMARK_CAPTURE(BM_Row_ClonePerRow, fonts_1000, Variant::Fonts1000)->Unit(kMs);
BENCHMARK_CAPTURE(BM_Row_Refill, fonts_1000, Variant::Fonts1000)->Unit(kMs);
BENCHMARK_CAPTURE(BM_Row_ClonePerRow, paragraphs_100k, Variant::Paragraphs100k)
    ->Unit(kMs)->Iterations(3);
BENCHMARK_CAPTURE(BM_Row_Refill, paragraphs_100k, Variant::Paragraphs100k)->Unit(kMs);
BENCHMARK_CAPTURE(BM_Row_ClonePerRow, fonts_5000, Variant::Fonts5000)->Unit(kMs)->Iterations(2);
BENCHMARK_CAPTURE(BM_Row_ClonePerRow, paragraphs_1M, Variant::Paragraphs1M)
    ->Unit(kMs)->Iterations(2);
BENCHMARK_CAPTURE(BM_Row_CloneOnly, shipped, Variant::Shipped)->Unit(kMs);
BENCHMARK_CAPTURE(BM_Row_CloneOnly, fonts_5000, Variant::Fonts5000)->Unit(kMs)->Iterations(2);
BENCHMARK_CAPTURE(BM_Row_CloneOnly, runs_5000, Variant::Runs5000)->Unit(kMs);
BENCHMARK_CAPTURE(BM_Row_CloneOnly, paragraphs_1M, Variant::Paragraphs1M)->Unit(kMs)->Iterations(2);
BENCHMARK_CAPTURE(BM_Load_Refused, fonts_5000, Variant::Fonts5000)->Unit(kMs);
BENCHMARK_CAPTURE(BM_Load_Refused, paragraphs_1M, Variant::Paragraphs1M)->Unit(kMs);

BENCHMARK_CAPTURE(BM_Window_ParsePerBuild, shipped, Variant::Shipped)->Unit(kMs);
BENCHMARK_CAPTURE(BM_Window_CachedBuild, shipped, Variant::Shipped)->Unit(kMs);
BENCHMARK_CAPTURE(BM_Window_ParsePerBuild, fonts_1000, Variant::Fonts1000)->Unit(kMs);
BENCHMARK_CAPTURE(BM_Window_CachedBuild, fonts_1000, Variant::Fonts1000)->Unit(kMs);
BENCHMARK_CAPTURE(BM_Window_ParsePerBuild, paragraphs_100k, Variant::Paragraphs100k)
    ->Unit(kMs)->Iterations(3);
BENCHMARK_CAPTURE(BM_Window_CachedBuild, paragraphs_100k, Variant::Paragraphs100k)
    ->Unit(kMs)->Iterations(3);

}  // namespace
