// The line's report: the summary table of every well, then each well's own
// report, from a new page, exactly as the report window builds it.
#include "report/filling/ReportBuild.h"
#include "report/line/LineReport.h"
#include "report/line/LineReportRows.h"
#include "report/line/LineReportParts.h"
#include "report/print/ReportPageGeometry.h"
#include "report/print/ReportPdf.h"
#include "report/print/TQRep.h"
#include "report/rtf/RtfWriter.h"
#include "tests/support/ReportTestInputs.h"
#include "tests/support/ScratchFolder.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QPageLayout>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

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
              QStringList({"Отметка земли, м", "Отметка дна, м", "Отметка УГВ, м"}));
    qreal plainWidth = 0, lineWidth = 0;
    for (qreal width : plain.widthPercents)
        plainWidth += width;
    for (qreal width : line.widthPercents)
        lineWidth += width;
    EXPECT_NEAR(lineWidth, plainWidth, 1e-9);
    const QStringList& summary = line.wells[1].summary;
    EXPECT_EQ(summary.mid(summary.size() - 3), QStringList({"102,30", "99,10", "99,5"}));
    EXPECT_EQ(summary[2], "3,20") << "H from the elevations";
    EXPECT_EQ(summary[3], "2,80") << "H0 from the elevations";
    EXPECT_EQ(line.wells[0].summary.mid(summary.size() - 3), QStringList({"", "", ""}))
        << "a typed well has none";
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
