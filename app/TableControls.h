#pragma once

#include "app/InputGrid.h"

#include <QRect>
#include <QStringList>

class QComboBox;
class QLabel;

// The controls both input tables are made of, each captioned by a bold label
// that also names it for screen readers.
namespace table_controls {

// An editable drop-down box of the table's choices.
QComboBox* choiceBox(QWidget* panel, const char* name, const QStringList& items, QRect place,
                     QLabel* caption);

// The grid of the table's values: the name and value columns 60 pixels
// wide, locked until the table is opened for free entry, every typed
// character passing `keyPress` first.
InputGrid* valueGrid(QWidget* panel, const char* name, int rows, QRect place, QLabel* caption,
                     InputGrid::KeyPressHandler keyPress);

}  // namespace table_controls
