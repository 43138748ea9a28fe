#pragma once

#include <QString>

class QWidget;

namespace ui {

// The answer to a question box.
enum class Answer { Yes, No, Cancel };

// The program's message boxes, behind an interface so that tests can answer
// them and see what was shown. Every box is modal over `parent` (or over the
// application when it is null) and returns when the user has closed it.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;

    // A message the program itself found, with a single OK button.
    virtual void information(QWidget* parent, const QString& text) = 0;

    // A question with Yes and No: Yes is the default button, Escape and the
    // close box answer No.
    virtual Answer questionYesNo(QWidget* parent, const QString& text) = 0;

    // A question with Yes, No and Cancel: Yes is the default button, Escape
    // and the close box answer Cancel.
    virtual Answer questionYesNoCancel(QWidget* parent, const QString& text) = 0;

    // An error that ended a command, with a single OK button.
    virtual void error(QWidget* parent, const QString& text) = 0;
};

}  // namespace ui
