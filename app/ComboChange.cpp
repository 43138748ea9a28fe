#include "app/ComboChange.h"

#include <QLineEdit>

#include <utility>

void onUserChange(QComboBox* box, QObject* context,
                  std::function<void(std::optional<int> chosenItem)> handler)
{
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    QObject::connect(box, &QComboBox::activated, context, [box, handler](int index) {
        // Enter on a text that matches an item in another letter case
        // chooses the item: show it as the list has it.
        if (box->currentText() != box->itemText(index))
            box->setEditText(box->itemText(index));
        handler(index);
    });
    QObject::connect(box->lineEdit(), &QLineEdit::textEdited, context,
                     [handler](const QString&) { handler(std::nullopt); });
}
