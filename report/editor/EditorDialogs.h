#pragma once

#include <QColor>
#include <QFont>
#include <QString>

#include <optional>

class QWidget;

namespace reporteditor {

// A font with the colour of its text, as the font dialog chooses them.
struct FontChoice {
    QFont font;
    QColor colour;
};

// The report window's file and font dialogs, behind an interface so that
// tests can answer them. Every dialog is modal over `parent`; an empty
// optional means the user cancelled.
class EditorDialogs {
public:
    virtual ~EditorDialogs() = default;

    virtual std::optional<QString> chooseFileToOpen(QWidget* parent) = 0;

    // The save dialog opened with `fileName` (empty for none).
    virtual std::optional<QString> chooseFileToSave(QWidget* parent, const QString& fileName) = 0;

    // The font dialog loaded with the selection's font and colour.
    virtual std::optional<FontChoice> chooseFont(QWidget* parent, const FontChoice& current) = 0;
};

}  // namespace reporteditor
