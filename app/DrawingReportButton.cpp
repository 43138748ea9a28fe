#include "app/DrawingReportButton.h"

#include "ui/EnterPressesButton.h"

#include <QScrollArea>
#include <QToolButton>

namespace {

// Pixels at 96 dpi from the scroll box's corner.
constexpr QPoint kPlace{4, 4};

}  // namespace

QToolButton* addDrawingReportButton(QScrollArea& drawingBox)
{
    auto* button = new QToolButton(&drawingBox);
    button->setObjectName(QStringLiteral("SchemeToReport"));
    button->setText(QStringLiteral("В отчет"));
    button->setAccessibleName(button->text());
    button->setToolTip(QStringLiteral("Расчет и отчет с этим рисунком колодца в приложении"));
    button->setAutoRaise(false);
    button->adjustSize();
    button->move(kPlace);
    ui::pressOnEnter(*button);
    button->hide();
    return button;
}
