#include "report/print/PageText.h"

#include "report/print/ReportPageGeometry.h"
#include "report/rtf/DocumentPictures.h"

#include <QAbstractTextDocumentLayout>
#include <QPaintDevice>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextLayout>
#include <QTextTable>

#include <algorithm>
#include <limits>

namespace reportpage {

namespace {

// A CSS pixel is 1/96 inch, a point 1/72 inch.
constexpr qreal kPointsPerScreenPixel = 72.0 / 96.0;

bool hasPixelSize(const QTextCharFormat& format)
{
    return format.hasProperty(QTextFormat::FontPixelSize);
}

QTextCharFormat inPoints(QTextCharFormat format)
{
    const int pixels = format.intProperty(QTextFormat::FontPixelSize);
    format.clearProperty(QTextFormat::FontPixelSize);
    format.setFontPointSize(pixels * kPointsPerScreenPixel);
    return format;
}

// Text pasted from web pages often has its font sizes in pixels. The printer
// would take them as its own dots, a few hundredths of a millimetre each.
void pixelSizesToPoints(QTextDocument& text)
{
    struct Range {
        int start;
        int end;
        QTextCharFormat format;
    };
    std::vector<Range> ranges;
    std::vector<int> emptyLines;
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (hasPixelSize(block.charFormat()))
            emptyLines.push_back(block.position());
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextFragment part = fragment.fragment();
            if (hasPixelSize(part.charFormat()))
                ranges.push_back({part.position(), part.position() + part.length(),
                                  inPoints(part.charFormat())});
        }
    }
    // Formats are changed after the walk, since changing them merges and
    // splits the fragments being walked.
    QTextCursor cursor(&text);
    for (const Range& range : ranges) {
        cursor.setPosition(range.start);
        cursor.setPosition(range.end, QTextCursor::KeepAnchor);
        cursor.setCharFormat(range.format);
    }
    for (const int position : emptyLines) {
        cursor.setPosition(position);
        cursor.setBlockCharFormat(inPoints(cursor.blockCharFormat()));
    }
}

// The resolution a text layout's lengths are given in.
constexpr qreal kLayoutDpi = 96;

// Where the rows of a table lie: the edges between them, from the top of the
// first row to the bottom of the last, and the cells that span rows, which
// keep those rows together.
struct TableRows {
    std::vector<qreal> edges;
    std::vector<LineSpan> spanningCells;
    int headerRows = 0;
};

// A row's edges lie in the middle of the room between the texts of two rows
// (the cells' padding and the border between them), and at the outer edge
// of the border above the first row and below the last.
TableRows rowsOf(const QTextTable& table, const QAbstractTextDocumentLayout& layout)
{
    constexpr qreal kNone = std::numeric_limits<qreal>::max();
    const int rows = table.rows();
    std::vector<qreal> textTop(static_cast<std::size_t>(rows), kNone);
    std::vector<qreal> textBottom(static_cast<std::size_t>(rows), -kNone);
    struct Spanning {
        int first;
        int last;
    };
    std::vector<Spanning> spanning;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < table.columns(); ++column) {
            const QTextTableCell cell = table.cellAt(row, column);
            if (cell.row() != row || cell.column() != column)
                continue;  // a cell that spans rows or columns is met once
            const qreal top = layout.blockBoundingRect(cell.firstCursorPosition().block()).top();
            const qreal bottom =
                layout.blockBoundingRect(cell.lastCursorPosition().block()).bottom();
            const int last = std::min(row + std::max(cell.rowSpan(), 1), rows) - 1;
            auto& firstTop = textTop[static_cast<std::size_t>(row)];
            auto& lastBottom = textBottom[static_cast<std::size_t>(last)];
            firstTop = std::min(firstTop, top);
            lastBottom = std::max(lastBottom, bottom);
            if (last > row)
                spanning.push_back({row, last});
        }
    }
    // A row whose cells all come from above, or go on below, borrows the
    // edge of its neighbour.
    for (std::size_t row = 0; row < textTop.size(); ++row) {
        if (textTop[row] == kNone)
            textTop[row] = row > 0 ? textBottom[row - 1] : 0;
        if (textBottom[row] == -kNone)
            textBottom[row] = textTop[row];
    }
    // The layout takes a table's padding and border in pixels at 96 dpi and
    // scales them to its device, as it does every length of a frame.
    const QTextTableFormat format = table.format();
    const QPaintDevice* device = layout.paintDevice();
    const qreal toDevice = device ? device->logicalDpiY() / kLayoutDpi : 1.0;
    const qreal edge = (format.cellPadding() + format.border()) * toDevice;
    TableRows result;
    result.headerRows = std::min(format.headerRowCount(), rows);
    if (rows == 0)
        return result;
    result.edges.push_back(textTop.front() - edge);
    for (std::size_t row = 1; row < textTop.size(); ++row)
        result.edges.push_back((textBottom[row - 1] + textTop[row]) / 2);
    result.edges.push_back(textBottom.back() + edge);
    for (const Spanning& cell : spanning)
        result.spanningCells.push_back({result.edges[static_cast<std::size_t>(cell.first)],
                                        result.edges[static_cast<std::size_t>(cell.last) + 1]});
    return result;
}

// The tables of the text that lie in no other table, in the text's order:
// a table within a cell is part of that cell's row.
void collectTables(const QTextFrame& frame, const QAbstractTextDocumentLayout& layout,
                   std::vector<TableRows>& tables)
{
    for (const QTextFrame* child : frame.childFrames()) {
        if (const auto* table = qobject_cast<const QTextTable*>(child))
            tables.push_back(rowsOf(*table, layout));
        else
            collectTables(*child, layout, tables);
    }
}

std::vector<TableRows> tablesOf(const QTextDocument& text)
{
    std::vector<TableRows> tables;
    collectTables(*text.rootFrame(), *text.documentLayout(), tables);
    return tables;
}

}  // namespace

std::unique_ptr<QTextDocument> textForPage(const QTextDocument& document, QPaintDevice& device,
                                           qreal textWidth, int begin, int end)
{
    if (end < 0)
        end = document.characterCount() - 1;
    // Every setting that changes the layout is made while the copy is still
    // empty, and the layout is told its device before the text comes in: the
    // text is then laid out once, for the device. (Changing the font, the
    // margin or the width of a laid-out document lays it out again, and a
    // long table each time whole.)
    auto text = std::make_unique<QTextDocument>();
    text->setUndoRedoEnabled(false);
    QFont font(QString::fromLatin1(defaultFontFamily));
    font.setPointSizeF(defaultFontPoints);
    text->setDefaultFont(font);
    text->setIndentWidth(document.indentWidth());
    text->setDefaultTextOption(document.defaultTextOption());
    text->rootFrame()->setFrameFormat(document.rootFrame()->frameFormat());
    text->setDocumentMargin(0);
    text->setTextWidth(textWidth);
    rtf::copyPictures(document, *text, begin, end);
    text->documentLayout()->setPaintDevice(&device);

    // A copy of text from the middle of a document takes the format of the
    // paragraph it is copied into: the first one's is set first.
    const QTextBlock first = document.findBlock(begin);
    QTextCursor into(text.get());
    into.setBlockFormat(first.blockFormat());
    into.setBlockCharFormat(first.charFormat());
    QTextCursor range(const_cast<QTextDocument*>(&document));
    range.setPosition(begin);
    range.setPosition(end, QTextCursor::KeepAnchor);
    into.insertFragment(QTextDocumentFragment(range));
    pixelSizesToPoints(*text);
    return text;
}

std::vector<LineSpan> lineSpans(const QTextDocument& text)
{
    std::vector<LineSpan> spans;
    const QAbstractTextDocumentLayout* layout = text.documentLayout();
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (!block.isVisible())
            continue;
        const qreal blockTop = layout->blockBoundingRect(block).top();
        const QTextLayout* lines = block.layout();
        for (int i = 0; i < lines->lineCount(); ++i) {
            const QTextLine line = lines->lineAt(i);
            spans.push_back({blockTop + line.y(), blockTop + line.y() + line.height()});
        }
    }
    for (const TableRows& table : tablesOf(text)) {
        for (std::size_t row = 0; row + 1 < table.edges.size(); ++row)
            spans.push_back({table.edges[row], table.edges[row + 1]});
        spans.insert(spans.end(), table.spanningCells.begin(), table.spanningCells.end());
    }
    return spans;
}

std::vector<qreal> forcedPageTops(const QTextDocument& text)
{
    std::vector<qreal> tops;
    const QAbstractTextDocumentLayout* layout = text.documentLayout();
    for (QTextBlock block = text.begin(); block.isValid(); block = block.next()) {
        if (!block.isVisible())
            continue;
        const QTextFormat::PageBreakFlags policy = block.blockFormat().pageBreakPolicy();
        const QRectF place = layout->blockBoundingRect(block);
        if (policy & QTextFormat::PageBreak_AlwaysBefore)
            tops.push_back(place.top());
        if (policy & QTextFormat::PageBreak_AlwaysAfter)
            tops.push_back(place.bottom());
    }
    return tops;
}

std::vector<RepeatedRows> repeatedRows(const QTextDocument& text)
{
    std::vector<RepeatedRows> repeated;
    for (const TableRows& table : tablesOf(text)) {
        const auto rows = static_cast<int>(table.edges.size()) - 1;
        if (table.headerRows <= 0 || table.headerRows >= rows)
            continue;
        const qreal headerBottom = table.edges[static_cast<std::size_t>(table.headerRows)];
        repeated.push_back({{table.edges.front(), headerBottom}, {headerBottom, table.edges.back()}});
    }
    return repeated;
}

qreal firstTableTop(const QTextDocument& text)
{
    const std::vector<TableRows> tables = tablesOf(text);
    return tables.empty() || tables.front().edges.empty() ? 0 : tables.front().edges.front();
}

std::vector<LineSpan> firstTableBodyRows(const QTextDocument& text)
{
    std::vector<LineSpan> rows;
    const std::vector<TableRows> tables = tablesOf(text);
    if (tables.empty())
        return rows;
    const TableRows& table = tables.front();
    for (std::size_t row = static_cast<std::size_t>(table.headerRows); row + 1 < table.edges.size();
         ++row)
        rows.push_back({table.edges[row], table.edges[row + 1]});
    return rows;
}

}  // namespace reportpage
