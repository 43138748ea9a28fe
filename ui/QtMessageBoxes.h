#pragma once

#include "ui/MessageBoxes.h"

namespace ui {

// The message boxes as the user sees them: QMessageBox with the platform's own
// (translated) button texts.
class QtMessageBoxes final : public MessageBoxes {
public:
    // `caption` titles the information and question boxes; error boxes read
    // "Ошибка".
    explicit QtMessageBoxes(QString caption);

    void information(QWidget* parent, const QString& text) override;
    Answer questionYesNo(QWidget* parent, const QString& text) override;
    Answer questionYesNoCancel(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& text) override;

private:
    QString caption_;
};

}  // namespace ui
