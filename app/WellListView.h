#pragma once

#include <QHash>
#include <QStringList>
#include <QTableView>

#include <array>
#include <span>
#include <vector>

// The table of the panel «Колодцы». Typing into a cell edits it, as in a
// spreadsheet; it never jumps to another row whose text starts with what
// was typed (a «5» typed in H is a height, not a search). Words wrap in
// their cells: a column is wide enough for the words it may show to take
// at most kMaxLines lines, and the rows are as tall as the texts shown
// need, up to kMaxLines lines (a longer text, a row's message, ends in «…»
// and is whole in its tooltip). All rows have one height, that of the row
// that needs most, so that a list of thousands of wells scrolls as fast as
// one of a dozen.
class WellListView : public QTableView {
    Q_OBJECT

public:
    static constexpr int kMaxLines = 3;

    // What a column shows.
    struct ColumnTexts {
        int designedWidth;  // at 96 dpi
        // Its texts may take more than a line (names, words); numbers never do.
        bool wrapped = false;
        QStringList words;  // the words it may show, to be seen whole
    };

    explicit WellListView(QWidget* parent = nullptr);

    // Gives each column its designed width, or more where the words of its
    // header would not fit on two lines or those it may show on kMaxLines
    // lines. The view's model is set.
    void fitColumns(std::span<const ColumnTexts> columns);

    // The width of the table with every column not hidden in sight.
    int widthForEveryColumn() const;

    void keyboardSearch(const QString& search) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    // The lines each row's texts take are counted as the rows change.
    void countEveryRow();
    void countRows(int first, int last);
    void rowsInserted(const QModelIndex& parent, int first, int last) override;
    void forgetRows(int first, int last);
    void moveCounts(int first, int last, int to);
    int linesOf(int row);
    int cellMargin() const;
    void fitRowHeight();
    void fitHeader();

    std::vector<ColumnTexts> columns_;
    std::vector<int> widths_;  // each column's width, the last one unstretched
    int lineHeight_ = 1;  // of a line of the table's font
    std::vector<int> rowLines_;
    std::array<int, kMaxLines + 1> rowsTaking_{};  // rows by the lines they take
    // The lines of texts wider than their column, by column.
    std::vector<QHash<QString, int>> wrapped_;
};
