#pragma once

#include "report/card/ProjectCard.h"

#include <optional>

class QWidget;

namespace reporteditor {

// The dialog «Штамп» of the report window, behind an interface so that tests
// can answer it: the project card shown for editing, modal over `parent`.
// The card as the user leaves it with OK; nothing when cancelled.
class StampDialogs {
public:
    virtual ~StampDialogs() = default;
    virtual std::optional<reportcard::ProjectCard> editCard(QWidget* parent,
                                                            const reportcard::ProjectCard& card) = 0;
};

}  // namespace reporteditor
