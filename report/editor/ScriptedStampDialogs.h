#pragma once

#include "report/editor/StampDialogs.h"

#include <deque>
#include <vector>

namespace reporteditor {

// A stand-in for the dialog «Штамп» in tests: each opening takes its answer
// from a script (an empty answer is Cancel, and so is a missing one) and
// records the card it was opened with.
class ScriptedStampDialogs final : public StampDialogs {
public:
    void answer(std::optional<reportcard::ProjectCard> card) { answers_.push_back(std::move(card)); }
    const std::vector<reportcard::ProjectCard>& shownCards() const { return shown_; }

    std::optional<reportcard::ProjectCard> editCard(QWidget* parent,
                                                    const reportcard::ProjectCard& card) override;

private:
    std::deque<std::optional<reportcard::ProjectCard>> answers_;
    std::vector<reportcard::ProjectCard> shown_;
};

}  // namespace reporteditor
