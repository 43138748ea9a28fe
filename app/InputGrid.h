#pragma once

#include <QTableWidget>

#include <functional>

class QStyleOptionViewItem;

// The string grid of the input tables: four columns of texts, rows 15 pixels
// high, grid lines between all cells. Row 0 is the header row, shown as the
// table's own header so that it can be neither selected nor edited; rows 1 to
// n hold the values. Rows are numbered here as the tables number them, the
// header being row 0.
//
// Only column 1 (the values) can be edited, and Tab or Shift+Tab entering
// the grid lands there. Every character typed into the grid or into its cell
// editor goes through a key-press handler first, which may discard it.
// Blocks of cells can be selected; that has no effect.
class InputGrid : public QTableWidget {
    Q_OBJECT

public:
    // Returns true when a character typed while `column` is the grid's
    // current column is to be discarded.
    using KeyPressHandler = std::function<bool(int column, const QKeyEvent& key)>;
    // Draws over a data cell after the grid has drawn it; `cell` carries the
    // cell's rectangle, font, palette and selection state.
    using DrawCellHandler =
        std::function<void(QPainter& painter, const QStyleOptionViewItem& cell, int row, int column)>;

    static constexpr int kColumns = 4;
    static constexpr int kValueColumn = 1;
    static constexpr int kRowHeight = 15;

    InputGrid(int dataRows, QWidget* parent = nullptr);

    int dataRows() const { return rowCount(); }
    // The height at which the header and the first `rows` rows show whole.
    int heightForRows(int rows) const;

    QString text(int row, int column) const;
    void setText(int row, int column, const QString& text);
    // What a screen reader says for a cell that is drawn rather than written.
    void setAccessibleText(int row, int column, const QString& text);

    // Takes the user to the value of data row `row` (1-based) after a message
    // about it: the grid gets the focus with the cell's editor open and its
    // text selected, so that typing replaces it. The program's move is not
    // the user entering the grid: `entered` is not emitted.
    void goToValue(int row);

    // The colour of a cell's text: the selection's when it is selected, dimmed
    // while the grid is disabled.
    static QColor textColour(const QStyleOptionViewItem& cell);

    void setKeyPressHandler(KeyPressHandler handler) { keyPressHandler_ = std::move(handler); }
    void setDrawCellHandler(DrawCellHandler handler) { drawCellHandler_ = std::move(handler); }

signals:
    // The keyboard focus came into the grid from another control, by a click,
    // the Tab key or the program; not when it comes back from the grid's own
    // cell editor, a menu or another window.
    void entered();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class InputGridDelegate;

    void watchEditor(QWidget* editor);
    bool discards(const QKeyEvent& key) const;
    void drawCell(QPainter& painter, const QStyleOptionViewItem& cell, int row, int column) const;

    KeyPressHandler keyPressHandler_;
    DrawCellHandler drawCellHandler_;
    bool focusReturnsFromEditor_ = false;
};
