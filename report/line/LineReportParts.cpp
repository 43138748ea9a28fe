#include "report/line/LineReportParts.h"

#include "report/rtf/PageMargins.h"

#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextTable>

#include <algorithm>

namespace linereport {

namespace {

const QColor kFailingFill(255, 200, 200);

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

    const auto failing = std::count_if(contents.wells.begin(), contents.wells.end(),
                                       [](const LineWell& well) { return well.failing; });
    QTextBlockFormat plain;
    plain.setBottomMargin(4);
    if (!contents.objectName.isEmpty())
        insertParagraph(cursor, QStringLiteral("Объект: %1").arg(contents.objectName), plain, body);
    if (!contents.source.isEmpty())
        insertParagraph(cursor, QStringLiteral("Список: %1").arg(contents.source), plain, body);
    insertParagraph(cursor,
                    QStringLiteral("Колодцев: %1; условие устойчивости не выполняется или расчет "
                                   "невозможен: %2.")
                        .arg(contents.wells.size())
                        .arg(failing),
                    plain, body);
}

// A grid ruled in black as wide as the text, its columns as `layout` sizes
// them, its `headerRows` shown again on every page the table goes on to.
QTextTableFormat summaryTableFormat(const SummaryTableLayout& layout, int headerRows)
{
    QTextTableFormat format;
    format.setHeaderRowCount(headerRows);
    format.setBorder(kCellBorder);
    format.setBorderBrush(Qt::black);
    format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    format.setBorderCollapse(true);
    format.setCellPadding(kCellPadding);
    format.setCellSpacing(0);
    format.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    format.setColumnWidthConstraints(layout.columnWidths);
    format.setTopMargin(6);
    return format;
}

// The header rows, then the rows of wells [first, first + count), numbered
// as in the whole table. The names of the columns stand in the first header
// row and their units in the second, when any column has one; a column
// without a unit has its name across both.
void insertSummaryTable(QTextCursor& cursor, const LineReportContents& contents,
                        const SummaryTableLayout& layout, int first, int count,
                        const QTextCharFormat& body)
{
    const int columns = static_cast<int>(contents.headers.size()) + 1;  // "№" first
    const bool withUnits = std::any_of(contents.units.begin(), contents.units.end(),
                                       [](const QString& unit) { return !unit.isEmpty(); });
    const int headerRows = withUnits ? 2 : 1;
    QTextTable* table =
        cursor.insertTable(headerRows + count, columns, summaryTableFormat(layout, headerRows));

    QTextCharFormat text = body;
    text.setFontPointSize(layout.pointSize);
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
    if (withUnits) {
        for (int c = 0; c < columns; ++c) {
            const QString unit = c == 0 ? QString() : contents.units.value(c - 1);
            if (unit.isEmpty())
                table->mergeCells(0, c, 2, 1);
            else
                fill(1, c, unit, header, false);
        }
    }
    for (int r = 0; r < count; ++r) {
        const int number = first + r + 1;
        const LineWell& well = contents.wells[static_cast<std::size_t>(number - 1)];
        const int row = headerRows + r;
        fill(row, 0, QString::number(number), text, well.failing);
        for (int c = 1; c < columns; ++c)
            fill(row, c, c - 1 < well.summary.size() ? well.summary[c - 1] : QString(), text,
                 well.failing);
    }
    cursor.movePosition(QTextCursor::End);
}

}  // namespace

LineReportParts::LineReportParts(const LineReportContents& contents, const QString& templatePath)
    : contents_(contents), report_(templatePath)
{
    for (std::size_t well = 0; well < contents_.wells.size(); ++well) {
        if (contents_.wells[well].ownPages)
            wellsWithPages_.push_back(well);
    }
    // The report's body text: the format its last paragraph is written in.
    QTextCursor templateEnd(report_.document().lastBlock());
    templateEnd.movePosition(QTextCursor::EndOfBlock);
    body_ = templateEnd.charFormat();
    QFont tableFont = report_.document().defaultFont();
    if (const QStringList families = body_.fontFamilies().toStringList(); !families.isEmpty())
        tableFont.setFamilies(families);
    table_ = layOutSummaryTable(contents_, tableFont);
    part_.setUndoRedoEnabled(false);
}

int LineReportParts::tableRows(std::size_t index) const
{
    return index == 0 ? static_cast<int>(contents_.wells.size()) : 0;
}

const QTextDocument& LineReportParts::part(std::size_t index)
{
    if (index == 0)
        makeSummary(0, tableRows(0));
    else
        makeWell(contents_.wells.at(wellsWithPages_.at(index - 1)));
    return part_;
}

const QTextDocument& LineReportParts::piece(std::size_t index, int first, int count)
{
    if (index != 0)
        return part(index);
    first = std::clamp(first, 0, tableRows(0));
    makeSummary(first, std::clamp(count, 0, tableRows(0) - first));
    return part_;
}

void LineReportParts::startPart()
{
    const QTextDocument& reportTemplate = report_.document();
    part_.clear();
    part_.setDefaultFont(reportTemplate.defaultFont());
    if (const auto margins = rtf::storedPageMargins(reportTemplate))
        rtf::setPageMargins(part_, *margins);
    rtf::setDocumentInfo(part_, info_);
}

// The title, the table's rows [first, first + count) and, with its last
// row, the legend under it.
void LineReportParts::makeSummary(int first, int count)
{
    startPart();
    QTextCursor cursor(&part_);
    if (first == 0)
        insertHeading(cursor, contents_, body_);
    insertSummaryTable(cursor, contents_, table_, first, count, body_);
    if (first + count < tableRows(0))
        return;
    // The paragraph Qt leaves after a table takes the legend, so that no
    // empty paragraph is left in the system's default font.
    QTextBlockFormat legend;
    legend.setTopMargin(4);
    cursor.setBlockFormat(legend);
    cursor.setBlockCharFormat(body_);
    cursor.insertText(QStringLiteral("Красным выделены колодцы, для которых условие устойчивости "
                                     "не выполняется или расчет невозможен."),
                      body_);
}

// From a new page: the well's name, then its report or why it has none.
void LineReportParts::makeWell(const LineWell& well)
{
    startPart();
    QTextCursor cursor(&part_);
    QTextBlockFormat heading;
    heading.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    heading.setBottomMargin(6);
    QTextCharFormat name = scaled(body_, 1);
    name.setFontWeight(QFont::Bold);
    // The part's first block exists already: the name takes it.
    cursor.setBlockFormat(heading);
    cursor.setBlockCharFormat(name);
    cursor.insertText(QStringLiteral("Колодец «%1»").arg(well.name), name);
    if (!well.report) {
        insertParagraph(cursor, QStringLiteral("Расчет не выполнен: %1").arg(well.problem),
                        QTextBlockFormat(), body_);
        return;
    }
    ReportInputs inputs = *well.report;
    inputs.objectName = contents_.objectName;
    cursor.insertBlock(QTextBlockFormat(), body_);
    cursor.insertFragment(QTextDocumentFragment(&report_.fill(inputs)));
}

}  // namespace linereport
