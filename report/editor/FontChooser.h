#pragma once

#include "report/editor/EditorDialogs.h"

#include <QDialog>

class QFontDialog;
class QToolButton;

namespace reporteditor {

// The font dialog of the report window: Qt's font selection (family, style,
// size, underline and strike-out effects) with a colour for the text.
class FontChooser : public QDialog {
    Q_OBJECT

public:
    explicit FontChooser(const FontChoice& current, QWidget* parent = nullptr);

    FontChoice choice() const;

private:
    void chooseColour();
    void showColour();

    QFontDialog* fonts_;
    QToolButton* colourButton_;
    QColor colour_;
};

}  // namespace reporteditor
