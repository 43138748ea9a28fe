#include "app/Placement.h"

#include <QFont>
#include <QLabel>

namespace placement {

QLabel* label(QWidget* parent, const char* name, const QString& text, QPoint at,
              const QFont& font)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(font);
    label->adjustSize();
    label->move(at);
    return label;
}

void beside(QLabel* label, const QWidget* control, int spacing, bool onTheLeft)
{
    label->adjustSize();
    const QRect box = control->geometry();
    const int x = onTheLeft ? box.left() - spacing - label->width() : box.right() + 1 + spacing;
    label->move(x, box.top() + (box.height() - label->height()) / 2);
}

}  // namespace placement
