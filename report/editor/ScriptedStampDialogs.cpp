#include "report/editor/ScriptedStampDialogs.h"

namespace reporteditor {

std::optional<reportcard::ProjectCard> ScriptedStampDialogs::editCard(
    QWidget*, const reportcard::ProjectCard& card)
{
    shown_.push_back(card);
    if (answers_.empty())
        return std::nullopt;
    std::optional<reportcard::ProjectCard> answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

}  // namespace reporteditor
