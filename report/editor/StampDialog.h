#pragma once

#include "report/card/ProjectCard.h"

#include <QDialog>

#include <array>

class QLineEdit;

namespace ui {
class MessageBoxes;
}

namespace reporteditor {

// The dialog «Штамп»: the project card's ten texts to edit, and the card
// files to open and to save («Открыть…», «Сохранить…»), so that a project's
// card is typed once and shared with the batch checker (--stamp).
class StampDialog : public QDialog {
    Q_OBJECT

public:
    StampDialog(const reportcard::ProjectCard& card, ui::MessageBoxes& messageBoxes,
                QWidget* parent = nullptr);

    reportcard::ProjectCard card() const;
    void setCard(const reportcard::ProjectCard& card);

    // The fields from the card file at `path`, or the fields into it; a file
    // that cannot be read or written is said in an error box, and the
    // fields stay as they were.
    void openCardFile(const QString& path);
    void saveCardFile(const QString& path);

private:
    void chooseFileToOpen();
    void chooseFileToSave();

    ui::MessageBoxes& messageBoxes_;
    std::array<QLineEdit*, reportcard::kCardFields.size()> edits_{};
    QString lastFile_;  // where the last card file was opened or saved
};

}  // namespace reporteditor
