#include "report/line/LineReport.h"

#include "report/filling/RefillableReport.h"
#include "report/rtf/PageMargins.h"

#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextTable>

#include <algorithm>

namespace linereport {

namespace {

const QColor kFailingFill(255, 200, 200);
// The summary table's text is smaller than the report's, so that its many
// columns fit a portrait page.
constexpr qreal kTablePointSize = 9;

QTextCharFormat scaled(QTextCharFormat format, qreal pointSizeStep)
{
    if (format.fontPointSize() > 0)
        format.setFontPointSize(format.fontPointSize() + pointSizeStep);
    return format;
}

void insertParagraph(QTextCursor& cursor, const QString& text, const QTextBlockFormat& block,
                     const QTextCharFormat& format)
{
    cursor.insertBlock(block, format);
    cursor.insertText(text, format);
}

// The title, the list's name and how many of its wells fail.
void insertHeading(QTextCursor& cursor, const LineReportContents& contents,
                   const QTextCharFormat& body)
{
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setBottomMargin(6);
    QTextCharFormat title = scaled(body, 2);
    title.setFontWeight(QFont::Bold);
    // The document's first block exists already: the title takes it.
    cursor.setBlockFormat(centred);
    cursor.setBlockCharFormat(title);
    cursor.insertText(kLineReportTitle, title);

    qsizetype failing = 0;
    for (const LineWell& well : contents.wells)
        failing += well.failing ? 1 : 0;
    QTextBlockFormat plain;
    plain.setBottomMargin(4);
    if (!contents.source.isEmpty())
        insertParagraph(cursor, QStringLiteral("Список: %1").arg(contents.source), plain, body);
    insertParagraph(cursor,
                    QStringLiteral("Колодцев: %1; условие устойчивости не выполняется или расчет "
                                   "невозможен: %2.")
                        .arg(contents.wells.size())
                        .arg(failing),
                    plain, body);
}

void insertSummaryTable(QTextCursor& cursor, const LineReportContents& contents,
                        const QTextCharFormat& body)
{
    const int columns = static_cast<int>(contents.headers.size()) + 1;  // "№" first
    const int rows = static_cast<int>(contents.wells.size()) + 1;
    QTextTableFormat format;
    format.setHeaderRowCount(1);
    format.setBorder(1);
    format.setBorderBrush(Qt::black);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellPadding(2);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    if (contents.widthPercents.size() == contents.headers.size()) {
        qreal given = 0;
        for (qreal share : contents.widthPercents)
            given += share;
        QList<QTextLength> widths{QTextLength(QTextLength::PercentageLength, std::max(100 - given, 1.0))};
        for (qreal share : contents.widthPercents)
            widths << QTextLength(QTextLength::PercentageLength, share);
        format.setColumnWidthConstraints(widths);
    }
    format.setTopMargin(6);
    QTextTable* table = cursor.insertTable(rows, columns, format);

    QTextCharFormat text = body;
    text.setFontPointSize(kTablePointSize);
    QTextCharFormat header = text;
    header.setFontWeight(QFont::Bold);
    const auto fill = [&](int row, int column, const QString& content, const QTextCharFormat& f,
                          bool failing) {
        QTextTableCell cell = table->cellAt(row, column);
        QTextCursor place = cell.firstCursorPosition();
        place.setBlockCharFormat(f);
        place.insertText(content, f);
        if (failing) {
            QTextTableCellFormat marked = cell.format().toTableCellFormat();
            marked.setBackground(kFailingFill);
            cell.setFormat(marked);
        }
    };
    fill(0, 0, QStringLiteral("№"), header, false);
    for (int c = 1; c < columns; ++c)
        fill(0, c, contents.headers[c - 1], header, false);
    for (int r = 1; r < rows; ++r) {
        const LineWell& well = contents.wells[static_cast<size_t>(r - 1)];
        fill(r, 0, QString::number(r), text, well.failing);
        for (int c = 1; c < columns; ++c)
            fill(r, c, c - 1 < well.summary.size() ? well.summary[c - 1] : QString(), text,
                 well.failing);
    }
    cursor.movePosition(QTextCursor::End);
}

// From a new page: the well's name, then its report or why it has none.
void insertWell(QTextCursor& cursor, const LineWell& well, reportdoc::RefillableReport& report,
                const QTextCharFormat& body)
{
    QTextBlockFormat heading;
    heading.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    heading.setBottomMargin(6);
    QTextCharFormat name = scaled(body, 1);
    name.setFontWeight(QFont::Bold);
    insertParagraph(cursor, QStringLiteral("Колодец «%1»").arg(well.name), heading, name);
    if (!well.report) {
        insertParagraph(cursor, QStringLiteral("Расчет не выполнен: %1").arg(well.problem),
                        QTextBlockFormat(), body);
        return;
    }
    cursor.insertBlock(QTextBlockFormat(), body);
    cursor.insertFragment(QTextDocumentFragment(&report.fill(*well.report)));
}

}  // namespace

void buildLineReport(QTextDocument& document, const LineReportContents& contents,
                     const QString& templatePath)
{
    reportdoc::RefillableReport report(templatePath);
    const QTextDocument& reportTemplate = report.document();
    document.clear();
    document.setDefaultFont(reportTemplate.defaultFont());
    if (const auto margins = rtf::storedPageMargins(reportTemplate))
        rtf::setPageMargins(document, *margins);
    // The report's body text: the format its last paragraph is written in.
    QTextCursor templateEnd(reportTemplate.lastBlock());
    templateEnd.movePosition(QTextCursor::EndOfBlock);
    const QTextCharFormat body = templateEnd.charFormat();

    QTextCursor cursor(&document);
    cursor.beginEditBlock();
    insertHeading(cursor, contents, body);
    insertSummaryTable(cursor, contents, body);
    // The paragraph Qt leaves after a table takes the legend, so that no
    // empty paragraph is left in the system's default font.
    QTextBlockFormat legend;
    legend.setTopMargin(4);
    cursor.setBlockFormat(legend);
    cursor.setBlockCharFormat(body);
    cursor.insertText(QStringLiteral("Красным выделены колодцы, для которых условие устойчивости "
                                     "не выполняется или расчет невозможен."),
                      body);
    for (const LineWell& well : contents.wells)
        insertWell(cursor, well, report, body);
    cursor.endEditBlock();
}

}  // namespace linereport
