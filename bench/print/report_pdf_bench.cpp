// Cost of printing a report: laying out about three pages of formatted Russian
// text for the page, and writing them as a PDF file, as the batch checker
// does for every row; and the same for the default report built from the
// shipped template.

#include "report/filling/ReportBuild.h"
#include "report/print/ReportPageGeometry.h"
#include "report/print/ReportPdf.h"
#include "report/print/TQRep.h"
#include "tests/support/print/SampleReport.h"
#include "tests/support/ReportTestInputs.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTextDocument>

#include <memory>

#include <benchmark/benchmark.h>

namespace {

// Fifteen sections fill three A4 pages, like a report of the water in the
// cylindrical part.
constexpr int kReportSections = 15;

// The report of the window's start-up inputs, water in the cylindrical part.
std::unique_ptr<QTextDocument> defaultReport()
{
    const ReportInputs source = reporttest::reportInputsFor("1,5");
    auto report = std::make_unique<QTextDocument>();
    reportdoc::buildReport(*report, source, QStringLiteral(FLOTATION_TEMPLATE_PATH));
    return report;
}

void BM_LayOutReport(benchmark::State& state)
{
    const TQRep layout;
    const auto report = sampleReport(kReportSections);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter writer(&sink);
    writer.setPageLayout(reportpage::pageLayout());
    int pages = 0;
    for (auto _ : state) {
        const ReportPages laidOut = layout.prepare(*report, writer);
        pages = laidOut.count();
        benchmark::DoNotOptimize(pages);
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_LayOutReport)->Unit(benchmark::kMillisecond);

void BM_WriteReportPdf(benchmark::State& state)
{
    const TQRep layout;
    const auto report = sampleReport(kReportSections);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state)
        writeReportPdf(layout, *report, path);
    state.counters["bytes"] = static_cast<double>(QFileInfo(path).size());
}
BENCHMARK(BM_WriteReportPdf)->Unit(benchmark::kMillisecond);

void BM_WriteDefaultReportPdf(benchmark::State& state)
{
    const TQRep layout;
    const auto report = defaultReport();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state)
        writeReportPdf(layout, *report, path);
    QBuffer sink;
    sink.open(QIODevice::WriteOnly);
    QPdfWriter writer(&sink);
    writer.setPageLayout(reportpage::pageLayout());
    state.counters["pages"] = layout.prepare(*report, writer).count();
}
BENCHMARK(BM_WriteDefaultReportPdf)->Unit(benchmark::kMillisecond);

// The batch checker makes its page layout once; the first report of a run
// also pays for loading the logo and the fonts.
void BM_FirstReportOfARun(benchmark::State& state)
{
    const auto report = sampleReport(kReportSections);
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    for (auto _ : state) {
        const TQRep layout;
        writeReportPdf(layout, *report, path);
    }
}
BENCHMARK(BM_FirstReportOfARun)->Unit(benchmark::kMillisecond);

}  // namespace
