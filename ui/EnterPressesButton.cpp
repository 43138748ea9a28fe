#include "ui/EnterPressesButton.h"

#include <QAbstractButton>
#include <QKeyEvent>

namespace ui {

namespace {

class EnterPress : public QObject {
public:
    explicit EnterPress(QAbstractButton& button) : QObject(&button), button_(button) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &button_ || event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<const QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (!enter || modifiers != Qt::NoModifier || key->isAutoRepeat())
            return false;
        button_.click();
        return true;
    }

private:
    QAbstractButton& button_;
};

}  // namespace

void pressOnEnter(QAbstractButton& button) { button.installEventFilter(new EnterPress(button)); }

}  // namespace ui
