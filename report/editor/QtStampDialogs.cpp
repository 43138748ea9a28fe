#include "report/editor/QtStampDialogs.h"

#include "report/editor/StampDialog.h"

namespace reporteditor {

std::optional<reportcard::ProjectCard> QtStampDialogs::editCard(QWidget* parent,
                                                                const reportcard::ProjectCard& card)
{
    StampDialog dialog(card, messageBoxes_, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.card();
}

}  // namespace reporteditor
