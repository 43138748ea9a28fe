#include "app/InputGrid.h"

#include <QSignalBlocker>
#include <QLineEdit>
#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

// Paints the cells as usual, then lets the grid draw over them; hands every
// cell editor it creates to the grid, so that the grid filters its keys.
class InputGridDelegate : public QStyledItemDelegate {
    static constexpr int kTextIndent = 2;

public:
    explicit InputGridDelegate(InputGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (editor)
            grid_->watchEditor(editor);
        return editor;
    }

    // The cell as the style draws it (background, selection, focus), then its
    // text 2 pixels from the left edge, never shortened with an ellipsis.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override
    {
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QString text = cell.text;
        cell.text.clear();
        const QWidget* view = cell.widget;
        QStyle* style = view ? view->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, view);

        painter->save();
        painter->setClipRect(cell.rect);
        painter->setFont(cell.font);
        painter->setPen(InputGrid::textColour(cell));
        painter->drawText(cell.rect.adjusted(kTextIndent, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter, text);
        grid_->drawCell(*painter, cell, index.row() + 1, index.column());
        painter->restore();
    }

private:
    InputGrid* grid_;
};

namespace {

// A locked grid still shows its values: its text is dimmed, not faded out.
constexpr qreal kDisabledTextDimming = 0.35;

// A key that types a character: it carries text. Tab and Backtab move the
// focus between controls and are not characters of the grid.
bool typesCharacter(const QKeyEvent& key)
{
    return !key.text().isEmpty() && key.key() != Qt::Key_Tab && key.key() != Qt::Key_Backtab;
}

// Focus that comes back after a menu or another window closed did not enter
// the grid: it never left it.
bool comesFromAnotherControl(Qt::FocusReason reason)
{
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MenuBarFocusReason;
}

}  // namespace

InputGrid::InputGrid(int dataRows, QWidget* parent) : QTableWidget(dataRows, kColumns, parent)
{
    setItemDelegate(new InputGridDelegate(this));
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    // Tab leaves the grid for the next control, as in the rest of the window.
    setTabKeyNavigation(false);
    setShowGrid(true);
    setWordWrap(false);
    setCornerButtonEnabled(false);

    QPalette dimmed = palette();
    const QColor text = dimmed.color(QPalette::Active, QPalette::Text);
    const QColor base = dimmed.color(QPalette::Active, QPalette::Base);
    const auto mix = [](int from, int to) {
        return static_cast<int>(from + (to - from) * kDisabledTextDimming);
    };
    const QColor dimmedText(mix(text.red(), base.red()), mix(text.green(), base.green()),
                            mix(text.blue(), base.blue()));
    dimmed.setColor(QPalette::Disabled, QPalette::Text, dimmedText);
    dimmed.setColor(QPalette::Disabled, QPalette::ButtonText, dimmedText);
    setPalette(dimmed);

    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(kRowHeight);

    QHeaderView* header = horizontalHeader();
    header->setSectionResizeMode(QHeaderView::Fixed);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    header->setMinimumSectionSize(1);
    header->setFixedHeight(kRowHeight + 1);

    for (int column = 0; column < kColumns; ++column) {
        setHorizontalHeaderItem(column, new QTableWidgetItem);
        for (int row = 0; row < dataRows; ++row) {
            auto* item = new QTableWidgetItem;
            Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
            if (column == kValueColumn)
                flags |= Qt::ItemIsEditable;
            item->setFlags(flags);
            setItem(row, column, item);
        }
    }
}

QColor InputGrid::textColour(const QStyleOptionViewItem& cell)
{
    const QPalette::ColorGroup group =
        (cell.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
    const QPalette::ColorRole role =
        (cell.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
    return cell.palette.color(group, role);
}

int InputGrid::heightForRows(int rows) const
{
    return horizontalHeader()->height() + rows * kRowHeight + 2 * frameWidth();
}

QString InputGrid::text(int row, int column) const
{
    const QTableWidgetItem* cell = row == 0 ? horizontalHeaderItem(column) : item(row - 1, column);
    return cell ? cell->text() : QString();
}

void InputGrid::setText(int row, int column, const QString& text)
{
    QTableWidgetItem* cell = row == 0 ? horizontalHeaderItem(column) : item(row - 1, column);
    if (cell)
        cell->setText(text);
}

void InputGrid::goToValue(int row)
{
    QTableWidgetItem* cell = item(row - 1, kValueColumn);
    if (!cell || !isEnabled())
        return;
    const QSignalBlocker programMove(this);
    setCurrentItem(cell);
    setFocus(Qt::OtherFocusReason);
    editItem(cell);
    if (auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        editor->selectAll();
}

void InputGrid::setAccessibleText(int row, int column, const QString& text)
{
    if (QTableWidgetItem* cell = item(row - 1, column))
        cell->setData(Qt::AccessibleTextRole, text);
}

bool InputGrid::discards(const QKeyEvent& key) const
{
    return typesCharacter(key) && keyPressHandler_ && keyPressHandler_(currentColumn(), key);
}

void InputGrid::drawCell(QPainter& painter, const QStyleOptionViewItem& cell, int row,
                         int column) const
{
    if (drawCellHandler_)
        drawCellHandler_(painter, cell, row, column);
}

void InputGrid::keyPressEvent(QKeyEvent* event)
{
    if (discards(*event)) {
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void InputGrid::focusInEvent(QFocusEvent* event)
{
    // Tab and Shift+Tab bring the user to a value, the only cell that takes
    // typing, not to the name column.
    const bool tabbed =
        event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason;
    if (tabbed && currentColumn() != kValueColumn)
        setCurrentCell(std::max(currentRow(), 0), kValueColumn);
    QTableWidget::focusInEvent(event);
    const bool returnsFromEditor = std::exchange(focusReturnsFromEditor_, false);
    if (!returnsFromEditor && comesFromAnotherControl(event->reason()))
        emit entered();
}

void InputGrid::watchEditor(QWidget* editor) { editor->installEventFilter(this); }

void InputGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab and Shift+Tab in the cell editor keep the value and leave the grid
    // for the next or previous control, as they do on the grid itself: the
    // cells are no tab chain of their own.
    const bool tabbed = hint == QAbstractItemDelegate::EditNextItem ||
                        hint == QAbstractItemDelegate::EditPreviousItem;
    QTableWidget::closeEditor(editor, tabbed ? QAbstractItemDelegate::NoHint : hint);
    if (tabbed)
        focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
}

bool InputGrid::eventFilter(QObject* watched, QEvent* event)
{
    auto* editor = qobject_cast<QWidget*>(watched);
    if (!editor || editor->parentWidget() != viewport())
        return QTableWidget::eventFilter(watched, event);

    switch (event->type()) {
    case QEvent::KeyPress:
        if (discards(static_cast<const QKeyEvent&>(*event)))
            return true;
        break;
    case QEvent::FocusOut:
        // Leaving the editor for the grid keeps the focus inside the grid.
        focusReturnsFromEditor_ = QApplication::focusWidget() == this;
        break;
    default:
        break;
    }
    return QTableWidget::eventFilter(watched, event);
}
