#include "report/editor/ScriptedEditorDialogs.h"

namespace reporteditor {

template <typename T>
std::optional<T> ScriptedEditorDialogs::next(std::deque<std::optional<T>>& answers)
{
    if (answers.empty() || !answers.front()) {
        if (!answers.empty())
            answers.pop_front();
        return std::nullopt;
    }
    const T answer = *answers.front();
    answers.pop_front();
    return answer;
}

std::optional<QString> ScriptedEditorDialogs::chooseFileToOpen(QWidget*)
{
    return next(openAnswers_);
}

std::optional<QString> ScriptedEditorDialogs::chooseFileToSave(QWidget*, const QString& fileName)
{
    saveDialogNames_.push_back(fileName);
    return next(saveAnswers_);
}

std::optional<FontChoice> ScriptedEditorDialogs::chooseFont(QWidget*, const FontChoice& current)
{
    fontDialogs_.push_back(current);
    return next(fontAnswers_);
}

}  // namespace reporteditor
