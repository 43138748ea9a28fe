/*
 * Builds the combo box and the value grid of an input table on the panel the caller gives. Both
 * builders set the object name and a fixed rectangle, then hand the control and its label to one
 * helper that ties the two together.
 */
#include "app/TableControls.h"

#include "app/GridColumns.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <utility>

namespace table_controls {

namespace {

// The name is copied once, so a caption whose text changes later leaves the old name on the
// control.
void captionFor(QWidget* control, QLabel* caption)
{
    control->setAccessibleName(caption->text().trimmed());
    caption->setBuddy(control);
}

}  // namespace

QComboBox* choiceBox(QWidget* panel, const char* name, const QStringList& items, QRect place,
                     QLabel* caption)
{
    auto* box = new QComboBox(panel);
    box->setObjectName(QString::fromLatin1(name));
    // Needed before lineEdit() is used below, which is null for a box that is not editable.
    box->setEditable(true);
    box->addItems(items);
    box->setGeometry(place);
    captionFor(box, caption);
    // The text part takes the focus; it answers a screen reader by the same name.
    box->lineEdit()->setAccessibleName(box->accessibleName());
    return box;
}

InputGrid* valueGrid(QWidget* panel, const char* name, int rows, QRect place, QLabel* caption,
                     InputGrid::KeyPressHandler keyPress)
{
    auto* grid = new InputGrid(rows, panel);
    grid->setObjectName(QString::fromLatin1(name));
    grid->setGeometry(place);
    grid->setColumnWidth(grid_columns::kSymbol, grid_columns::kSymbolWidth);
    grid->setColumnWidth(grid_columns::kValue, grid_columns::kValueWidth);
    grid->setEnabled(false);
    grid->setKeyPressHandler(std::move(keyPress));
    captionFor(grid, caption);
    return grid;
}

}  // namespace table_controls
