#pragma once

#include "report/editor/StampDialogs.h"

namespace ui {
class MessageBoxes;
}

namespace reporteditor {

// The dialog «Штамп» as the user sees it (StampDialog.h).
class QtStampDialogs final : public StampDialogs {
public:
    explicit QtStampDialogs(ui::MessageBoxes& messageBoxes) : messageBoxes_(messageBoxes) {}
    std::optional<reportcard::ProjectCard> editCard(QWidget* parent,
                                                    const reportcard::ProjectCard& card) override;

private:
    ui::MessageBoxes& messageBoxes_;
};

}  // namespace reporteditor
