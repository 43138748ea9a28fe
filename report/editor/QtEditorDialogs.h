#pragma once

#include "report/editor/EditorDialogs.h"

namespace reporteditor {

// The dialogs as the user sees them: Qt's file dialog with the report's
// filters, and the font dialog with a choice of colour.
class QtEditorDialogs final : public EditorDialogs {
public:
    std::optional<QString> chooseFileToOpen(QWidget* parent) override;
    std::optional<QString> chooseFileToSave(QWidget* parent, const QString& fileName) override;
    std::optional<FontChoice> chooseFont(QWidget* parent, const FontChoice& current) override;

private:
    QString lastFolder_;  // where the last file was chosen, for the next dialog
};

}  // namespace reporteditor
