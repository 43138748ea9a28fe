#include "ui/ScriptedMessageBoxes.h"

namespace ui {

Answer ScriptedMessageBoxes::nextAnswer(Answer onEscape)
{
    if (answers_.empty())
        return onEscape;
    const Answer answer = answers_.front();
    answers_.pop_front();
    return answer;
}

void ScriptedMessageBoxes::information(QWidget*, const QString& text)
{
    shown_.push_back({Kind::Information, text});
}

Answer ScriptedMessageBoxes::questionYesNo(QWidget*, const QString& text)
{
    shown_.push_back({Kind::QuestionYesNo, text});
    return nextAnswer(Answer::No);
}

Answer ScriptedMessageBoxes::questionYesNoCancel(QWidget*, const QString& text)
{
    shown_.push_back({Kind::QuestionYesNoCancel, text});
    return nextAnswer(Answer::Cancel);
}

void ScriptedMessageBoxes::error(QWidget*, const QString& text)
{
    shown_.push_back({Kind::Error, text});
}

}  // namespace ui
