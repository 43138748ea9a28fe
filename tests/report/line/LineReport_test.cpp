// The line's report: the summary table of every well, then each well's own
// report, from a new page, exactly as the report window builds it.
#include "report/filling/ReportBuild.h"
#include "report/line/LineReport.h"
#include "report/line/LineReportRows.h"
#include "report/line/LineReportParts.h"
#include "report/line/SummaryTableLayout.h"
#include "report/print/ReportPageGeometry.h"
#include "report/print/ReportPdf.h"
#include "report/print/StampedPages.h"
#include "report/print/TQRep.h"
#include "report/rtf/RtfWriter.h"
#include "tests/support/ReportTestInputs.h"
#include "tests/support/SampleCard.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/print/PdfFile.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPageLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using linereport::LineWell;

const QString kTemplate = QStringLiteral(FLOTATION_TEMPLATE_PATH);

LineWell computedWell(const char* name, const char* level, bool failing)
{
    LineWell well;
    well.name = QString::fromUtf8(name);
    well.summary = {well.name, QStringLiteral("630"), QStringLiteral("2"), QString::fromUtf8(level)};
    well.failing = failing;
    well.report = reporttest::reportInputsFor(level);
    return well;
}

linereport::LineReportContents threeWells()
{
    linereport::LineReportContents contents;
    contents.source = QStringLiteral("участок.xlsx");
    contents.headers = {QStringLiteral("Колодец"), QStringLiteral("Диаметр, мм"),
                        QStringLiteral("H, м"), QStringLiteral("H0, м")};
    contents.wells.push_back(computedWell("К-1", "1,5", false));
    LineWell broken;
    broken.name = QStringLiteral("К-2");
    broken.summary = {broken.name, QStringLiteral("630"), QStringLiteral("2"), QStringLiteral("пять")};
    broken.failing = true;
    broken.problem = QStringLiteral("строка 3, столбец «H0»: «пять» не является числом");
    contents.wells.push_back(broken);
    contents.wells.push_back(computedWell("К-3", "0,1", true));
    return contents;
}

QTextTable* firstTable(QTextDocument& document)
{
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (QTextTable* table = QTextCursor(block).currentTable())
            return table;
    }
    return nullptr;
}

// The blocks that start a page, by their text.
QStringList pageStarts(const QTextDocument& document)
{
    QStringList starts;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            starts << block.text();
    }
    return starts;
}

class LineReportTest : public ::testing::Test {
protected:
    void SetUp() override { linereport::buildLineReport(document, threeWells(), kTemplate); }
    QTextDocument document;
};

TEST_F(LineReportTest, SummaryTableHoldsEveryWellAndMarksTheFailingOnes)
{
    EXPECT_TRUE(document.toPlainText().startsWith(QStringLiteral("Отчет по списку колодцев")));
    EXPECT_TRUE(document.toPlainText().contains(
        QStringLiteral("Колодцев: 3; условие устойчивости не выполняется или расчет невозможен: 2.")));
    QTextTable* table = firstTable(document);
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->rows(), 4);
    ASSERT_EQ(table->columns(), 5);
    EXPECT_EQ(table->format().headerRowCount(), 1);
    const QStringList expectedRow2 = {"2", "К-2", "630", "2", "пять"};
    for (int c = 0; c < table->columns(); ++c) {
        QTextCursor cell = table->cellAt(2, c).firstCursorPosition();
        cell.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        EXPECT_EQ(cell.selectedText(), expectedRow2[c]);
    }
    for (int r = 1; r < table->rows(); ++r) {
        const bool failing = r != 1;
        EXPECT_EQ(table->cellAt(r, 1).format().background().style() != Qt::NoBrush, failing)
            << "row " << r;
    }
}

TEST_F(LineReportTest, EachWellStartsAPageWithItsOwnReport)
{
    EXPECT_EQ(pageStarts(document),
              QStringList({"Колодец «К-1»", "Колодец «К-2»", "Колодец «К-3»"}));
    const QString text = document.toPlainText();
    for (const char* level : {"1,5", "0,1"}) {
        QTextDocument single;
        reportdoc::buildReport(single, reporttest::reportInputsFor(level), kTemplate);
        EXPECT_TRUE(text.contains(single.toPlainText())) << level;
    }
    const qsizetype second = text.indexOf(QStringLiteral("Колодец «К-2»"));
    const qsizetype third = text.indexOf(QStringLiteral("Колодец «К-3»"));
    EXPECT_EQ(text.mid(second, third - second).trimmed(),
              QStringLiteral("Колодец «К-2»\nРасчет не выполнен: строка 3, столбец «H0»: «пять» не "
                             "является числом"));
}

TEST_F(LineReportTest, PrintsTheSummaryAndEveryWellOnPagesOfTheirOwn)
{
    QTextDocument single;
    reportdoc::buildReport(single, reporttest::reportInputsFor("1,5"), kTemplate);
    TQRep layout;
    QImage page(QSize(1240, 1754), QImage::Format_RGB32);
    page.setDotsPerMeterX(5906);  // 150 dpi
    page.setDotsPerMeterY(5906);
    const QPageLayout a4 = reportpage::pageLayout();
    const int singlePages = layout.prepare(single, page, a4).count();
    // The summary, K-2's one page and the two reports.
    EXPECT_EQ(layout.prepare(document, page, a4).count(), 1 + 1 + 2 * singlePages);
}

// A line imported from its design shows its elevations after the panel's
// columns, the table as wide as before; a line without them shows none.
TEST(LineReportRows, ShowTheElevationsOfALineThatHasThem)
{
    using welltable::Column;
    welltable::Row typed = welltable::defaultRow("К-1");
    welltable::Row designed = welltable::defaultRow("КК-2");
    welltable::cellOf(designed, Column::H) = "";
    welltable::cellOf(designed, Column::H0) = "";
    welltable::cellOf(designed, Column::ZGround) = "102,30";
    welltable::cellOf(designed, Column::ZBottom) = "99,10";
    welltable::cellOf(designed, Column::ZGw) = "99,5";
    const auto checked = [](const welltable::Row& row, long line) {
        return welltable::CheckedRow{line, row, welltable::evaluateRow(row, line, false)};
    };
    const linereport::LineReportContents plain =
        linereport::lineReportContents({checked(typed, 2)}, QStringLiteral("a.csv"));
    const linereport::LineReportContents line = linereport::lineReportContents(
        {checked(typed, 2), checked(designed, 3)}, QStringLiteral("line.xml"));

    ASSERT_EQ(line.headers.size(), plain.headers.size() + 3);
    EXPECT_EQ(line.headers.mid(plain.headers.size()),
              QStringList({"Отм. земли", "Отм. дна", "Отм. УГВ"}));
    EXPECT_EQ(line.units.mid(plain.headers.size()), QStringList({"м", "м", "м"}));
    const QStringList& summary = line.wells[1].summary;
    EXPECT_EQ(summary.mid(summary.size() - 3), QStringList({"102,30", "99,10", "99,5"}));
    EXPECT_EQ(summary[2], "3,20") << "H from the elevations";
    EXPECT_EQ(summary[3], "2,80") << "H0 from the elevations";
    EXPECT_EQ(line.wells[0].summary.mid(summary.size() - 3), QStringList({"", "", ""}))
        << "a typed well has none";
}

welltable::CheckedRow checkedRow(long line, const std::function<void(welltable::Row&)>& change)
{
    welltable::Row row = welltable::defaultRow(QStringLiteral("К-%1").arg(line).toStdString());
    change(row);
    return {line, row, welltable::evaluateRow(row, line, true)};
}

// A line as a designed network brings it, with every kind of text the
// summary shows: a long name, a negative n_вс and its reason, the design
// answers in words, a dry well, a row in error, elevations and a note.
std::vector<welltable::CheckedRow> designedLine()
{
    using welltable::Column;
    using welltable::cellOf;
    return {
        checkedRow(2, [](welltable::Row&) {}),
        checkedRow(3,
                   [](welltable::Row& r) {
                       cellOf(r, Column::Name) = "К-3 на улице Садовой у дома 15";
                       cellOf(r, Column::Diameter) = "800";
                   }),
        checkedRow(4,
                   [](welltable::Row& r) {
                       cellOf(r, Column::Diameter) = "1000";
                       cellOf(r, Column::H) = "3,5";
                       cellOf(r, Column::H0) = "0,2";
                       cellOf(r, Column::MDop) = "120,5";
                   }),
        checkedRow(5, [](welltable::Row& r) { cellOf(r, Column::H0) = "2"; }),
        checkedRow(6, [](welltable::Row& r) { cellOf(r, Column::H0) = "пять"; }),
        checkedRow(7,
                   [](welltable::Row& r) {
                       cellOf(r, Column::Diameter) = "";
                       cellOf(r, Column::H) = "";
                       cellOf(r, Column::H0) = "";
                       cellOf(r, Column::ZGround) = "102,30";
                       cellOf(r, Column::ZBottom) = "99,10";
                       cellOf(r, Column::ZGw) = "99,5";
                       cellOf(r, Column::Note) = "в модели нет диаметра колодца: принят 630 мм";
                   }),
        checkedRow(8,
                   [](welltable::Row& r) {
                       cellOf(r, Column::Soil) = "произвольный";
                       for (const auto& [column, value] :
                            {std::pair{Column::Gamma, "18"}, {Column::Phi, "10"},
                             {Column::Phi0, "10"}, {Column::PhiGw, "5"}, {Column::Phi0Gw, "5"},
                             {Column::GammaGw, "12"}})
                           cellOf(r, column) = value;
                       cellOf(r, Column::H0) = "0,35";
                   }),
    };
}

// The summary table on a stamped sheet, read back from the PDF: every number
// and every word of it stands whole (a word split at the end of a line would
// be found in two pieces), and nothing reaches beyond the sheet's frame.
TEST(LineReportTable, NoNumberOrWordIsSplitOnAStampedSheet)
{
    const testsupport::ScratchFolder scratch;
    std::filesystem::create_directories(scratch.path());
    const QString path = QString::fromStdString((scratch.path() / "line.pdf").string());
    linereport::LineReportContents contents =
        linereport::lineReportContents(designedLine(), QStringLiteral("сеть.inp"));
    contents.objectName = QStringLiteral("Канализация");
    linereport::LineReportParts parts(contents, kTemplate);
    const reportpage::StampedPages stamped(cardtest::sampleCard());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(writeReportPdf(TQRep(), parts, file, {&stamped, {}}));
    file.close();

    std::vector<pdffile::PdfWord> table;
    for (const pdffile::PdfWord& word : pdffile::words(path)) {
        if (word.page == 1 && word.box.top() > 40 && word.box.bottom() < 200)
            table.push_back(word);
    }
    ASSERT_FALSE(table.empty());
    const auto expectWhole = [&table](const QString& text) {
        for (const QString& piece : text.split(u' ', Qt::SkipEmptyParts)) {
            EXPECT_TRUE(std::any_of(table.begin(), table.end(),
                                    [&piece](const pdffile::PdfWord& word) {
                                        return word.text.contains(piece);
                                    }))
                << piece.toStdString();
        }
    };
    for (const QString& header : contents.headers + contents.units)
        expectWhole(header);
    for (const linereport::LineWell& well : contents.wells) {
        for (const QString& cell : well.summary)
            expectWhole(cell);
    }
    // The stamped sheet's text stands within 25 and 200 mm of the paper's left edge.
    for (const pdffile::PdfWord& word : table) {
        EXPECT_GE(word.box.left(), 24.5) << word.text.toStdString();
        EXPECT_LE(word.box.right(), 200.5) << word.text.toStdString();
    }
}

// The table is set for the narrowest sheet it is printed on.
TEST(LineReportTable, IsSetForTheNarrowestSheet)
{
    const QPageLayout a4 = reportpage::pageLayout();
    const reportpage::PagePlan plain = reportpage::plainPagePlan(a4);
    EXPECT_GE(plain.textWidth, linereport::kNarrowestTextWidthMm);
    EXPECT_GE(reportpage::StampedPages(cardtest::sampleCard()).plan(plain, a4).textWidth,
              linereport::kNarrowestTextWidthMm);
}

// Texts too wide for the table at its usual size set it smaller; a name of
// one long word, which nothing else lets fit, may break.
TEST(LineReportTable, TakesASmallerTypeOnlyWhenItsTextsNeedIt)
{
    std::vector<welltable::CheckedRow> rows = designedLine();
    rows.resize(3);  // without the elevations and the note
    linereport::LineReportContents contents = linereport::lineReportContents(rows, QString());
    const QFont font(QStringLiteral("Arial"));
    const auto total = [](const linereport::SummaryTableLayout& layout) {
        qreal sum = 0;
        for (const QTextLength& width : layout.columnWidths)
            sum += width.rawValue();
        return sum;
    };
    const linereport::SummaryTableLayout usual = linereport::layOutSummaryTable(contents, font);
    EXPECT_EQ(usual.pointSize, linereport::kLargestTablePoints);
    EXPECT_EQ(usual.columnWidths.size(), contents.headers.size() + 1);
    EXPECT_NEAR(total(usual), 100, 1e-9);

    for (linereport::LineWell& well : contents.wells) {
        for (QString& cell : well.summary) {
            if (!cell.isEmpty() && cell.front().isDigit())
                cell = QStringLiteral("123456789,123");
        }
    }
    const linereport::SummaryTableLayout smaller = linereport::layOutSummaryTable(contents, font);
    EXPECT_LT(smaller.pointSize, linereport::kLargestTablePoints);
    EXPECT_GE(smaller.pointSize, linereport::kSmallestTablePoints);
    EXPECT_NEAR(total(smaller), 100, 1e-9);

    contents.wells[0].summary[0] = QString(200, u'Ж');
    EXPECT_NEAR(total(linereport::layOutSummaryTable(contents, font)), 100, 1e-9);
}

// A well the water does not reach is listed in the summary with its verdict
// and has no pages of its own.
TEST(LineReportRows, ADryWellIsListedAndHasNoPages)
{
    const linereport::LineReportContents contents =
        linereport::lineReportContents(designedLine(), QString());
    const linereport::LineWell& dry = contents.wells[3];
    EXPECT_TRUE(dry.summary.contains(QStringLiteral("вода ниже дна колодца — всплытия нет")));
    EXPECT_FALSE(dry.ownPages);
    QTextDocument document;
    ASSERT_TRUE(linereport::buildLineReport(document, contents, kTemplate));
    EXPECT_EQ(pageStarts(document),
              QStringList({"Колодец «К-2»", "Колодец «К-3 на улице Садовой у дома 15»",
                           "Колодец «К-4»", "Колодец «К-6»", "Колодец «К-7»",
                           "Колодец «К-8»"}));
}

// Each well's report prints the well's inputs as its row typed them.
TEST(LineReportRows, EachReportPrintsTheInputsAsTyped)
{
    const auto typedLevel = [](welltable::Row& r) {
        welltable::cellOf(r, welltable::Column::H0) = "1,005";
    };
    const linereport::LineReportContents contents =
        linereport::lineReportContents({checkedRow(2, typedLevel)}, QString());
    QTextDocument document;
    ASSERT_TRUE(linereport::buildLineReport(document, contents, kTemplate));
    EXPECT_TRUE(
        document.toPlainText().contains(QStringLiteral("Уровень грунтовых вод H0 = 1,005 м")));
}

// A line of `wells` wells: mostly wells that could not be computed (a page
// each), every fiftieth with its report.
linereport::LineReportContents longLine(int wells)
{
    linereport::LineReportContents contents = threeWells();
    contents.wells.clear();
    for (int i = 1; i <= wells; ++i) {
        if (i % 50 == 1) {
            contents.wells.push_back(computedWell("К", i % 100 == 1 ? "1,5" : "0,1", i % 100 != 1));
        } else {
            LineWell broken;
            broken.summary = {QStringLiteral("К"), QStringLiteral("630")};
            broken.failing = true;
            broken.problem = QStringLiteral("нет H0");
            contents.wells.push_back(broken);
        }
        LineWell& well = contents.wells.back();
        well.name = QStringLiteral("К-%1").arg(i);
        well.summary[0] = well.name;
    }
    return contents;
}

QString pdfText(const QString& path)
{
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                     path, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(120000)) << "pdftotext (poppler-utils) is missing";
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The file made part by part, whatever the report's length, says and shows
// exactly what the report held whole says and shows: the same pages with the
// same text on each (the summary table laid out in pieces of a few hundred
// rows broken between the same rows, its header row on each of its pages),
// and the same RTF (written five hundred rows at a time).
TEST(LineReportPartsTest, PdfMadePartByPartEqualsThatOfTheWholeReport)
{
    const testsupport::ScratchFolder scratch;
    std::filesystem::create_directories(scratch.path());
    const auto path = [&scratch](const char* name) {
        return QString::fromStdString((scratch.path() / name).string());
    };
    const linereport::LineReportContents contents = longLine(300);
    QTextDocument whole;
    ASSERT_TRUE(linereport::buildLineReport(whole, contents, kTemplate));
    linereport::LineReportParts parts(contents, kTemplate);
    const TQRep layout;

    writeReportPdf(layout, whole, path("whole.pdf"));
    QFile inParts(path("parts.pdf"));
    ASSERT_TRUE(inParts.open(QIODevice::WriteOnly));
    ASSERT_TRUE(writeReportPdf(layout, parts, inParts));
    inParts.close();
    const QString wholeText = pdfText(path("whole.pdf"));
    const QStringList pages = wholeText.split(u'\f', Qt::SkipEmptyParts);
    ASSERT_GT(pages.size(), 306);
    for (int page = 1; page < 6; ++page) {
        EXPECT_TRUE(pages[page].contains(QStringLiteral("№"))) << page;
        EXPECT_TRUE(pages[page].contains(QStringLiteral("К-"))) << page;
    }
    EXPECT_EQ(pdfText(path("parts.pdf")), wholeText);
}

TEST(LineReportPartsTest, RtfMadePartByPartEqualsThatOfTheWholeReport)
{
    const linereport::LineReportContents contents = longLine(1100);
    QTextDocument whole;
    ASSERT_TRUE(linereport::buildLineReport(whole, contents, kTemplate));
    linereport::LineReportParts parts(contents, kTemplate);
    QBuffer rtf;
    rtf.open(QIODevice::WriteOnly);
    ASSERT_TRUE(rtf::writeDocumentParts(parts, rtf));
    EXPECT_EQ(rtf.data(), rtf::writeDocument(whole));
}

// Giving up stops the work: the window's «Отмена» and a file left as it was.
TEST(LineReportPartsTest, ProgressCountsThePartsAndMayGiveUp)
{
    const linereport::LineReportContents contents = threeWells();
    std::vector<std::size_t> told;
    QTextDocument document;
    EXPECT_FALSE(linereport::buildLineReport(document, contents, kTemplate,
                                             [&told](std::size_t done, std::size_t total) {
                                                 told.push_back(done * 10 + total);
                                                 return done < 2;
                                             }));
    EXPECT_EQ(told, (std::vector<std::size_t>{14, 24}));
    EXPECT_FALSE(document.toPlainText().contains(QStringLiteral("Колодец «К-2»")));
}

}  // namespace
