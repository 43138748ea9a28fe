#pragma once

#include <QPoint>
#include <QString>

class QFont;
class QLabel;
class QWidget;

// Controls are placed at fixed pixel places (96 dpi; Qt scales them on HiDPI
// screens) and keep them when the window is resized.
namespace placement {

// A label sized to its text with its top-left corner at `at`.
QLabel* label(QWidget* parent, const char* name, const QString& text, QPoint at,
              const QFont& font);

// Puts a label `spacing` pixels to the left (or right) of a control,
// vertically centred on it, as the caption of an edit stands beside it.
void beside(QLabel* label, const QWidget* control, int spacing, bool onTheLeft);

}  // namespace placement
