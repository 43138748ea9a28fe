#include "report/print/ReportPageGeometry.h"
#include "report/print/TQRep.h"
#include "tests/support/print/PageImages.h"
#include "tests/support/print/PdfFile.h"
#include "tests/support/print/SampleReport.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPalette>
#include <QPdfWriter>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>

#include <gtest/gtest.h>

using namespace pageimages;

namespace {

// Places on the page, in millimetres from its top-left corner.
const QRectF kLogoBox(kBandLeft + 131.41, kBandTop, 56.0, 14.55);
const qreal kRuleTop = kBandTop + 16.76, kRuleBottom = kRuleTop + 0.44;
const qreal kFirstTextTop = kBandTop + 21.17;
const QRectF kTextColumn(QPointF(kTextLeft, kBandTop), QPointF(kTextRight, kBandBottom));

QRectF rows(qreal top, qreal bottom, qreal left = kBandLeft, qreal right = kBandRight)
{
    return QRectF(QPointF(left, top), QPointF(right, bottom));
}

QRectF textRows(qreal top, qreal bottom) { return rows(top, bottom, kTextLeft, kTextRight); }

// One short line per paragraph, each with a capital letter and no letter with
// a detached mark, so that every line prints as exactly one band of ink;
// sizes, faces, colours and alignments vary. A small space after every
// paragraph keeps the bands apart.
void appendLines(QTextDocument& document, int count)
{
    static const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignCenter, Qt::AlignRight};
    static const char* const families[] = {"Arial", "Times New Roman", "Courier New"};
    static const QColor colours[] = {Qt::black, QColor(0xb0, 0x10, 0x10), QColor(0x10, 0x60, 0x20)};
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    for (int i = 0; i < count; ++i) {
        const int n = document.blockCount() + i;
        QTextBlockFormat block;
        block.setAlignment(alignments[n % 3]);
        block.setBottomMargin(3);
        QTextCharFormat character;
        character.setFontFamilies({QString::fromLatin1(families[n % 3])});
        character.setFontPointSize(9 + n % 8);
        character.setFontWeight(n % 4 == 0 ? QFont::Bold : QFont::Normal);
        character.setFontItalic(n % 5 == 0);
        character.setForeground(colours[n % 3]);
        if (!document.isEmpty())
            cursor.insertBlock(block);
        cursor.setBlockFormat(block);
        cursor.insertText(QStringLiteral("Строка %1: уровень воды, масса кольца").arg(n), character);
    }
}

class TQRepPages : public ::testing::Test {
protected:
    TQRep layout;
};

TEST_F(TQRepPages, FirstPageHasLogoRuleAndTextBelowTheRule)
{
    const auto report = sampleReport(2);
    const std::vector<QImage> pages = render(layout, *report);
    ASSERT_EQ(pages.size(), 1u);
    const QImage& page = pages[0];

    // The mark fills its box from the box's top-left corner, in its blues.
    const QRectF logo = boundsOf(page, rows(0, kRuleTop - 0.5, 0, 210), isLogoBlue);
    EXPECT_NEAR(logo.left(), kLogoBox.left(), 1.0);
    EXPECT_NEAR(logo.top(), kLogoBox.top(), 1.0);
    EXPECT_LE(logo.right(), kLogoBox.right() + 0.2);
    EXPECT_LE(logo.bottom(), kLogoBox.bottom() + 0.2);
    EXPECT_GT(logo.width(), 0.9 * 52.9);
    EXPECT_GT(logo.height(), 0.9 * 14.55);
    EXPECT_GT(count(page, kLogoBox, isLogoBlue), 0.15 * kLogoBox.width() * kLogoBox.height() *
                                                     (kDpi / 25.4) * (kDpi / 25.4));

    // The rule runs dark across the band, with paper just above and below it.
    const QRectF ruleCore = rows(kRuleTop + 0.12, kRuleBottom - 0.12, kBandLeft + 0.2,
                                 kBandRight - 0.2);
    EXPECT_EQ(count(page, ruleCore, [](QRgb p) { return qGray(p) > 100; }), 0);
    EXPECT_EQ(count(page, rows(kRuleTop - 1.5, kRuleTop - 0.2), isInk), 0);
    EXPECT_EQ(count(page, rows(kRuleBottom + 0.2, kFirstTextTop), isInk), 0);
    EXPECT_EQ(count(page, rows(kRuleTop - 0.3, kRuleBottom + 0.3, 0, kBandLeft - 0.2), isInk), 0);
    EXPECT_EQ(count(page, rows(kRuleTop - 0.3, kRuleBottom + 0.3, kBandRight + 0.2, 210), isInk),
              0);

    // The text begins in the first line under the rule.
    const auto bands = inkBands(page, textRows(kRuleBottom + 0.2, kBandBottom));
    ASSERT_FALSE(bands.empty());
    EXPECT_GE(bands.front().first, kFirstTextTop);
    EXPECT_LT(bands.front().first, kFirstTextTop + 4);
    // Nothing is printed in the margins.
    EXPECT_EQ(count(page, rows(kBandBottom, 297, 0, 210), isInk), 0);
    EXPECT_EQ(count(page, rows(0, 297, 0, kBandLeft - 0.1), isInk), 0);
}

TEST_F(TQRepPages, EmptyDocumentGivesOnePageWithLogoAndRule)
{
    const QTextDocument empty;
    const std::vector<QImage> pages = render(layout, empty);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_GT(count(pages[0], kLogoBox, isLogoBlue), 0);
    EXPECT_EQ(count(pages[0], rows(kRuleTop + 0.12, kRuleBottom - 0.12),
                    [](QRgb p) { return qGray(p) > 100; }),
              0);
    EXPECT_EQ(count(pages[0], rows(kRuleBottom + 0.2, 297, 0, 210), isInk), 0);
}

// A report lengthened line by line until it needs three pages: every line is
// printed whole and once, the text continues at the top margin of the later
// pages, which carry neither logo nor rule, and the rows at every page break
// are blank across the text width.
TEST_F(TQRepPages, LongReportContinuesOnPagesWithoutLogoAndNeverCutsALine)
{
    QTextDocument report;
    appendLines(report, 40);
    QImage device(1, 1, QImage::Format_RGB32);
    device.setDotsPerMeterX(qRound(kDpi / 0.0254));
    device.setDotsPerMeterY(qRound(kDpi / 0.0254));
    while (layout.prepare(report, device, reportpage::pageLayout()).count() < 3)
        appendLines(report, 1);

    const std::vector<QImage> pages = render(layout, report);
    ASSERT_EQ(pages.size(), 3u);

    std::size_t printedLines = 0;
    for (std::size_t i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE(testing::Message() << "page " << i + 1);
        const QImage& page = pages[i];
        const qreal textTop = i == 0 ? kRuleBottom + 0.2 : kBandTop;
        const auto bands = inkBands(page, textRows(textTop, kBandBottom));
        ASSERT_FALSE(bands.empty());
        printedLines += bands.size();

        if (i > 0) {
            EXPECT_GE(bands.front().first, kBandTop);
            EXPECT_LT(bands.front().first, kBandTop + 4);
            EXPECT_EQ(count(page, kLogoBox, isLogoBlue), 0);
            EXPECT_GT(count(page, rows(kRuleTop + 0.12, kRuleBottom - 0.12),
                            [](QRgb p) { return qGray(p) > 100; }),
                      0);
            EXPECT_EQ(count(page, textRows(kBandTop, kBandTop + 0.15), isInk), 0);
        }
        if (i + 1 < pages.size()) {
            EXPECT_EQ(count(page, textRows(kBandBottom - 0.15, kBandBottom), isInk), 0);
            // A full page: no room was left for the next line.
            EXPECT_GT(bands.back().second, kBandBottom - 15);
        }
    }
    EXPECT_EQ(printedLines, static_cast<std::size_t>(report.blockCount()));
}

TEST_F(TQRepPages, TextKeepsItsAlignmentColoursAndSizes)
{
    QTextDocument report;
    QTextCursor cursor(&report);
    const auto line = [&](Qt::Alignment alignment, qreal points, const QColor& colour,
                          const QString& text) {
        QTextBlockFormat block;
        block.setAlignment(alignment);
        block.setBottomMargin(6);
        QTextCharFormat character;
        character.setFontPointSize(points);
        character.setForeground(colour);
        if (!report.isEmpty())
            cursor.insertBlock();
        cursor.setBlockFormat(block);
        cursor.insertText(text, character);
    };
    line(Qt::AlignLeft, 10, Qt::black, QStringLiteral("ЖЖЖЖ слева"));
    line(Qt::AlignCenter, 10, QColor(0, 0x80, 0), QStringLiteral("ЖЖЖЖ по центру"));
    line(Qt::AlignRight, 20, QColor(0xd0, 0, 0), QStringLiteral("ЖЖЖЖ справа"));

    const QImage page = render(layout, report).at(0);
    const QRectF text = textRows(kRuleBottom + 0.2, kBandBottom);
    const auto isRed = [](QRgb p) { return qRed(p) > 150 && qGreen(p) < 80 && qBlue(p) < 80; };
    const auto isGreen = [](QRgb p) { return qGreen(p) > 90 && qRed(p) < 60 && qBlue(p) < 60; };
    const auto isBlack = [](QRgb p) { return qGray(p) < 60; };

    const QRectF left = boundsOf(page, text, isBlack);
    const QRectF centre = boundsOf(page, text, isGreen);
    const QRectF right = boundsOf(page, text, isRed);
    ASSERT_FALSE(left.isEmpty());
    ASSERT_FALSE(centre.isEmpty());
    ASSERT_FALSE(right.isEmpty());
    EXPECT_NEAR(left.left(), kTextLeft, 1.0);
    EXPECT_NEAR(centre.center().x(), (kTextLeft + kTextRight) / 2, 1.5);
    EXPECT_NEAR(right.right(), kTextRight, 1.0);
    EXPECT_LT(left.bottom(), centre.top());
    EXPECT_LT(centre.bottom(), right.top());
    // The 20 pt line is twice as tall as the 10 pt ones.
    EXPECT_NEAR(right.height() / centre.height(), 2.0, 0.3);
}

// Text pasted from a web page often carries font sizes in pixels; they are
// screen pixels and print as large as on the screen, not as printer dots.
TEST_F(TQRepPages, FontSizesInPixelsPrintAsOnTheScreen)
{
    QTextDocument report;
    QTextCursor cursor(&report);
    QTextBlockFormat block;
    block.setBottomMargin(6);
    cursor.setBlockFormat(block);
    QTextCharFormat points;
    points.setFontPointSize(18);
    cursor.insertText(QStringLiteral("ЖЖЖЖ ЖЖЖЖ"), points);
    cursor.insertBlock(block);
    QTextCharFormat pixels;
    pixels.setProperty(QTextFormat::FontPixelSize, 24);  // 18 pt at 96 dpi
    cursor.insertText(QStringLiteral("ЖЖЖЖ ЖЖЖЖ"), pixels);

    const QImage page = render(layout, report).at(0);
    const auto bands = inkBands(page, textRows(kRuleBottom + 0.2, kBandBottom));
    ASSERT_EQ(bands.size(), 2u);
    const qreal pointHeight = bands[0].second - bands[0].first;
    const qreal pixelHeight = bands[1].second - bands[1].first;
    EXPECT_NEAR(pixelHeight / pointHeight, 1.0, 0.1);
}

TEST_F(TQRepPages, TextWithoutColourPrintsBlackUnderADarkDesktopPalette)
{
    const QPalette desktop = QGuiApplication::palette();
    QPalette dark = desktop;
    dark.setColor(QPalette::Text, Qt::white);
    dark.setColor(QPalette::Base, Qt::black);
    QGuiApplication::setPalette(dark);

    QTextDocument report;
    report.setPlainText(QStringLiteral("Отчет без оформления"));
    const QImage page = render(layout, report).at(0);
    QGuiApplication::setPalette(desktop);

    EXPECT_GT(count(page, textRows(kRuleBottom + 0.2, kBandBottom),
                    [](QRgb p) { return qGray(p) < 60; }),
              0);
}

// A page that goes on with a table shows its header row again, framed as on
// the page the table begins on: ruled above and below, as every row is.
TEST_F(TQRepPages, TheRepeatedHeaderRowIsRuledAboveAsOnItsFirstPage)
{
    QTextDocument report;
    QTextCursor cursor(&report);
    QTextTableFormat format;
    format.setHeaderRowCount(1);
    format.setBorder(1);
    format.setBorderBrush(Qt::black);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    QTextTable* table = cursor.insertTable(90, 2, format);
    table->cellAt(0, 0).firstCursorPosition().insertText(QStringLiteral("№"));
    table->cellAt(0, 1).firstCursorPosition().insertText(QStringLiteral("Колодец"));
    for (int row = 1; row < table->rows(); ++row)
        table->cellAt(row, 1).firstCursorPosition().insertText(QStringLiteral("К-%1").arg(row));

    const std::vector<QImage> pages = render(layout, report);
    ASSERT_GE(pages.size(), 2u);
    // Across the table's width, below the first page's rule and from the top
    // of the later one.
    const auto across = [](qreal top) {
        return rows(top, kBandBottom, kTextLeft + 1, kTextRight - 1);
    };
    const std::vector<qreal> first = ruledRows(pages[0], across(kRuleBottom + 0.5));
    const std::vector<qreal> later = ruledRows(pages[1], across(kBandTop - 1));
    ASSERT_GE(first.size(), 3u);
    ASSERT_GE(later.size(), 3u);
    const qreal firstHeaderTop = first[0], firstHeaderBottom = first[1];
    EXPECT_NEAR(later[0], kBandTop, 0.5) << "the header's top line";
    EXPECT_NEAR(later[1] - later[0], firstHeaderBottom - firstHeaderTop, 0.2)
        << "the header row as high as on the first page";
}

// The print run tells after each page how far it is, for the progress
// window, and stops when told to.
TEST_F(TQRepPages, PrintTellsEachPageSentAndStopsWhenAsked)
{
    const auto report = sampleReport(15);
    const auto printTo = [&](QBuffer& sink, const TQRep::PageSent& pageSent) {
        sink.open(QIODevice::WriteOnly);
        QPdfWriter writer(&sink);
        writer.setPageLayout(reportpage::pageLayout());
        return layout.print(*report, writer, pageSent);
    };

    QBuffer whole;
    std::vector<std::pair<int, int>> told;
    EXPECT_EQ(printTo(whole, [&](int sent, int count) {
                  told.emplace_back(sent, count);
                  return true;
              }),
              TQRep::Outcome::Printed);
    ASSERT_GT(told.size(), 1u);
    const int pages = static_cast<int>(told.size());
    for (int i = 0; i < pages; ++i)
        EXPECT_EQ(told[i], std::make_pair(i + 1, pages));
    EXPECT_EQ(pdffile::pageCount(whole.data()), pages);

    QBuffer stopped;
    EXPECT_EQ(printTo(stopped, [](int, int) { return false; }), TQRep::Outcome::Cancelled);
    EXPECT_EQ(pdffile::pageCount(stopped.data()), 1);
}

}  // namespace
