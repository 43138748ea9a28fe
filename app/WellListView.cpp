/*
 * Sizes the columns, the header and the common row height of the table so that wrapped words stay
 * readable. fitColumns sets the widths and, on its first call, connects the model's signals, so
 * the model must be set before it. From then on rowLines_ holds the lines each row needs, and
 * rowsTaking_ tallies the rows by that number; the two must change together. Changed and new rows
 * are measured by linesOf, and fitRowHeight reads the height from the tally without going through
 * the rows.
 */
#include "app/WellListView.h"

#include "ui/WrappedText.h"

#include <QEvent>
#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

namespace {

// A row of one line, as designed.
constexpr int kOneLineRowHeight = 20;
constexpr int kHeaderLines = 2;

}  // namespace

WellListView::WellListView(QWidget* parent) : QTableView(parent)
{
    setWordWrap(true);
    horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter) |
                                            Qt::Alignment(Qt::TextWordWrap));
    // The user cannot drag a fixed row, so the rows keep the one height that fitRowHeight sets.
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void WellListView::keyboardSearch(const QString& search)
{
    // No search by typing: see the class comment.
    (void)search;
}

void WellListView::fitColumns(std::span<const ColumnTexts> columns)
{
    // An empty columns_ marks the first call, the only one that connects. Connecting again on a
    // later call, as after a font change, would run forgetRows twice for one removal and take the
    // rows off the tally twice.
    const bool first = columns_.empty();
    columns_.assign(columns.begin(), columns.end());
    QAbstractItemModel* table = model();
    if (first) {
        connect(table, &QAbstractItemModel::modelReset, this, &WellListView::countEveryRow);
        connect(table, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                    countRows(topLeft.row(), bottomRight.row());
                });
        connect(table, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                [this](const QModelIndex&, int firstRow, int lastRow) {
                    forgetRows(firstRow, lastRow);
                });
        connect(table, &QAbstractItemModel::rowsMoved, this,
                [this](const QModelIndex&, int firstRow, int lastRow, const QModelIndex&, int to) {
                    moveCounts(firstRow, lastRow, to);
                });
    }

    const int headerMargin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    const QFont headerFont = horizontalHeader()->font();
    widths_.assign(columns_.size(), 0);
    for (size_t column = 0; column < columns_.size(); ++column) {
        const ColumnTexts& texts = columns_[column];
        const QString header =
            table->headerData(static_cast<int>(column), Qt::Horizontal).toString();
        // The largest need wins: with a designed width of 60, a header that needs 72 and words
        // that need 65, the column gets 72.
        int width = std::max(texts.designedWidth,
                             ui::widthForLines(headerFont, {header}, kHeaderLines, 0) + headerMargin);
        if (!texts.words.isEmpty())
            width = std::max(width,
                             ui::widthForLines(font(), texts.words, kMaxLines, 0) + cellMargin());
        widths_[column] = width;
        setColumnWidth(static_cast<int>(column), width);
    }
    // lineHeight_ and the widths must be settled before countEveryRow, since linesOf wraps to the
    // widths and divides by the line height.
    lineHeight_ = ui::linesHeight(font(), 1);
    fitHeader();
    countEveryRow();
}

int WellListView::widthForEveryColumn() const
{
    // The scroll bar's extent is counted whether or not the bar is shown, so the columns still fit
    // once the list grows long enough to scroll.
    int width = 2 * frameWidth() + verticalHeader()->sizeHint().width() +
                style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, verticalScrollBar());
    for (size_t column = 0; column < widths_.size(); ++column) {
        if (!isColumnHidden(static_cast<int>(column)))
            width += widths_[column];
    }
    return width;
}

void WellListView::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    // The copy is needed because fitColumns assigns to columns_, and vector::assign must not read
    // from the vector's own elements. Before the first fitColumns there are no columns to fit
    // again.
    if (event->type() == QEvent::FontChange && !columns_.empty())
        fitColumns(std::vector<ColumnTexts>(columns_));
}

void WellListView::countEveryRow()
{
    // Each row starts at 0 lines, meaning not measured yet. The remembered wraps are dropped too,
    // since they hold only for the widths and the font they were measured with.
    rowLines_.assign(static_cast<size_t>(model()->rowCount()), 0);
    rowsTaking_.fill(0);
    wrapped_.assign(widths_.size(), {});
    countRows(0, model()->rowCount() - 1);
}

// Moves each row in the tally from its old number of lines to the new one. A row that grows from 1
// line to 3 lowers rowsTaking_[1] by one and raises rowsTaking_[3] by one. An empty range only
// fits the row height again.
void WellListView::countRows(int first, int last)
{
    for (int row = first; row <= last && row < static_cast<int>(rowLines_.size()); ++row) {
        int& lines = rowLines_[static_cast<size_t>(row)];
        --rowsTaking_[static_cast<size_t>(lines)];
        lines = linesOf(row);
        ++rowsTaking_[static_cast<size_t>(lines)];
    }
    fitRowHeight();
}

void WellListView::rowsInserted(const QModelIndex& parent, int first, int last)
{
    QTableView::rowsInserted(parent, first, last);
    if (columns_.empty())
        return;
    // The zeros go in at `first`, so the rows below keep their own counts. Slot 0 of the tally
    // rises by the same number, which countRows takes off again as it measures the new rows.
    rowLines_.insert(rowLines_.begin() + first, static_cast<size_t>(last - first + 1), 0);
    rowsTaking_[0] += last - first + 1;
    countRows(first, last);
}

// Works from the remembered counts alone and does not ask the model. When the last row of three
// lines goes, the height shrinks for the whole table.
void WellListView::forgetRows(int first, int last)
{
    for (int row = first; row <= last; ++row)
        --rowsTaking_[static_cast<size_t>(rowLines_[static_cast<size_t>(row)])];
    rowLines_.erase(rowLines_.begin() + first, rowLines_.begin() + last + 1);
    fitRowHeight();
}

void WellListView::moveCounts(int first, int last, int to)
{
    // `to` is where the rows go, counted before they are taken out.
    auto begin = rowLines_.begin();
    // With counts a b c d, moving row 0 to 2 rotates the first two and gives b a c d; moving row 3
    // to 1 gives a d b c. The tally does not depend on the order, so the row height needs no new
    // fit.
    if (to > last)
        std::rotate(begin + first, begin + last + 1, begin + to);
    else
        std::rotate(begin + to, begin + first, begin + last + 1);
}

int WellListView::linesOf(int row)
{
    int lines = 1;
    for (int column = 0; column < static_cast<int>(widths_.size()); ++column) {
        // A hidden column must not make the rows taller. The counts therefore reflect the columns
        // visible when the row was measured.
        if (!columns_[static_cast<size_t>(column)].wrapped || isColumnHidden(column))
            continue;
        const QString text = model()->index(row, column).data().toString();
        // A text of one word wraps nowhere: most are numbers and short names.
        if (!text.contains(u' '))
            continue;
        // Remembered for each column apart, because the same text may wrap differently at another
        // width.
        QHash<QString, int>& known = wrapped_[static_cast<size_t>(column)];
        auto found = known.find(text);
        if (found == known.end()) {
            const int width = widths_[static_cast<size_t>(column)] - cellMargin();
            const std::optional<int> height = ui::wrappedHeight(font(), text, width);
            // Rounds up to whole lines: a height of 33 with lines of 15 gives (33 + 14) / 15 = 3.
            // A text without a height counts as kMaxLines. The cap below also keeps the number a
            // valid index into rowsTaking_.
            const int taken = height ? (*height + lineHeight_ - 1) / lineHeight_ : kMaxLines;
            found = known.insert(text, std::min(taken, kMaxLines));
        }
        lines = std::max(lines, *found);
    }
    return lines;
}

int WellListView::cellMargin() const
{
    // A cell's text stands this far in from either side (QCommonStyle).
    return 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
}

void WellListView::fitRowHeight()
{
    int lines = 1;
    // The highest number of lines that some row takes decides; with none above 1, an empty list
    // included, the rows stay at one line. Two lines of 13 pixels give 20 + 13 = 33.
    for (int taking = kMaxLines; taking > 1; --taking) {
        if (rowsTaking_[static_cast<size_t>(taking)] > 0) {
            lines = taking;
            break;
        }
    }
    // Every row is resized when the height changes: only then.
    const int height = kOneLineRowHeight + (lines - 1) * lineHeight_;
    if (verticalHeader()->defaultSectionSize() != height)
        verticalHeader()->setDefaultSectionSize(height);
}

void WellListView::fitHeader()
{
    const QFont headerFont = horizontalHeader()->font();
    const int margin = 2 * style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, this);
    int tallest = ui::linesHeight(headerFont, 1);
    for (size_t column = 0; column < widths_.size(); ++column) {
        const QString header =
            model()->headerData(static_cast<int>(column), Qt::Horizontal).toString();
        // The margin comes off the width before wrapping and is added to the height at the end.
        // Hidden columns count as well, so showing one later does not need a taller header. A
        // header without a wrapped height leaves `tallest` as it is.
        tallest = std::max(tallest, ui::wrappedHeight(headerFont, header, widths_[column] - margin)
                                        .value_or(tallest));
    }
    horizontalHeader()->setMinimumHeight(tallest + margin);
}
