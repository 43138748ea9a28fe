#pragma once

#include "ui/MessageBoxes.h"

#include <deque>
#include <vector>

namespace ui {

// A stand-in for the message boxes in tests: it shows nothing, records every
// box that the code under test asked for, and answers questions from a script.
// A question with no scripted answer is answered as Escape would answer it
// (No, or Cancel), so a test never hangs on a box it did not expect.
class ScriptedMessageBoxes final : public MessageBoxes {
public:
    enum class Kind { Information, QuestionYesNo, QuestionYesNoCancel, Error };

    struct Shown {
        Kind kind;
        QString text;
    };

    // Queues the answer to the next question.
    void answerNext(Answer answer) { answers_.push_back(answer); }

    const std::vector<Shown>& shown() const { return shown_; }
    void clear() { shown_.clear(); }

    void information(QWidget* parent, const QString& text) override;
    Answer questionYesNo(QWidget* parent, const QString& text) override;
    Answer questionYesNoCancel(QWidget* parent, const QString& text) override;
    void error(QWidget* parent, const QString& text) override;

private:
    Answer nextAnswer(Answer onEscape);

    std::deque<Answer> answers_;
    std::vector<Shown> shown_;
};

}  // namespace ui
