// Reading and writing a generated report document of about 10 MB of RTF:
// Russian and Latin text in runs of several formats, paragraphs of several
// alignments. Throughput is reported as RTF bytes per second.
#include "report/rtf/RtfReader.h"
#include "report/rtf/RtfWriter.h"

#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

constexpr qsizetype kTargetBytes = 10 * 1024 * 1024;

void appendParagraph(QTextCursor& cursor, int number)
{
    static const QString kRussian = QStringLiteral(
        "Коэффициент устойчивости колодца против всплытия n_вс = 1,73 при уровне грунтовых вод "
        "H0 = 1,2 м; ");
    static const QString kLatin = QStringLiteral("G_k = 120,5 kg, F = 2 351,8 N; ");

    QTextBlockFormat block;
    block.setAlignment(number % 4 == 0 ? Qt::AlignJustify : Qt::AlignLeft);
    block.setLeftMargin(number % 3 * 12);
    cursor.insertBlock(block);

    QTextCharFormat plain;
    plain.setFontFamilies({"Times New Roman"});
    plain.setFontPointSize(12);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat coloured = plain;
    coloured.setForeground(QColor(number % 256, 0, 128));
    QTextCharFormat index = plain;
    index.setVerticalAlignment(QTextCharFormat::AlignSubScript);

    cursor.insertText(kRussian, plain);
    cursor.insertText(kLatin, bold);
    cursor.insertText(kRussian, coloured);
    cursor.insertText("вс", index);
    cursor.insertText(kLatin, plain);
}

// A document whose RTF is about kTargetBytes long.
const QTextDocument& generatedDocument()
{
    static QTextDocument* document = [] {
        auto* generated = new QTextDocument;
        generated->setUndoRedoEnabled(false);
        QTextCursor cursor(generated);
        // Grow by doubling, so that generating costs little next to a read.
        int paragraphs = 0;
        for (int batch = 64; rtf::writeDocument(*generated).size() < kTargetBytes; batch *= 2) {
            for (int i = 0; i < batch; ++i)
                appendParagraph(cursor, paragraphs++);
        }
        return generated;
    }();
    return *document;
}

void BM_ReadRtf(benchmark::State& state)
{
    const QByteArray rtf = rtf::writeDocument(generatedDocument());
    for (auto _ : state) {
        QTextDocument document;
        rtf::readDocument(rtf, document);
        benchmark::DoNotOptimize(document.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
    state.counters["rtf_mb"] = rtf.size() / 1e6;
}
BENCHMARK(BM_ReadRtf)->Unit(benchmark::kMillisecond);

void BM_WriteRtf(benchmark::State& state)
{
    const QTextDocument& document = generatedDocument();
    qsizetype size = 0;
    for (auto _ : state) {
        const QByteArray rtf = rtf::writeDocument(document);
        size = rtf.size();
        benchmark::DoNotOptimize(rtf.constData());
    }
    state.SetBytesProcessed(state.iterations() * size);
}
BENCHMARK(BM_WriteRtf)->Unit(benchmark::kMillisecond);

// A worst case for the reader's bookkeeping: about 10 MB of one-letter
// groups in alternating formats, nested groups and \'hh runs. Reading
// time must stay linear in the size.
void BM_ReadManySmallGroups(benchmark::State& state)
{
    QByteArray rtf = "{\\rtf1\\ansi\\ansicpg1251 ";
    const QByteArray piece = "{\\b a}{\\i\\cf1 b}{{{{c}}}}\\'e0\\'e1\\u1072?\\par ";
    while (rtf.size() < kTargetBytes)
        rtf += piece;
    rtf += '}';
    for (auto _ : state) {
        QTextDocument document;
        rtf::readDocument(rtf, document);
        benchmark::DoNotOptimize(document.characterCount());
    }
    state.SetBytesProcessed(state.iterations() * rtf.size());
}
BENCHMARK(BM_ReadManySmallGroups)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
