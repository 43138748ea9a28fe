#include "ui/QtMessageBoxes.h"

#include <QMessageBox>

#include <utility>

namespace ui {

namespace {

const QString kErrorCaption = QStringLiteral("Ошибка");

// Runs a modal box and maps the button that closed it to an answer; Escape and
// the close box pick the escape button.
Answer ask(QWidget* parent, const QString& caption, const QString& text,
           QMessageBox::StandardButtons buttons, QMessageBox::StandardButton escape)
{
    QMessageBox box(QMessageBox::Question, caption, text, buttons, parent);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(escape);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

void tell(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

}  // namespace

QtMessageBoxes::QtMessageBoxes(QString caption) : caption_(std::move(caption)) {}

void QtMessageBoxes::information(QWidget* parent, const QString& text)
{
    tell(parent, QMessageBox::Information, caption_, text);
}

Answer QtMessageBoxes::questionYesNo(QWidget* parent, const QString& text)
{
    return ask(parent, caption_, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
}

Answer QtMessageBoxes::questionYesNoCancel(QWidget* parent, const QString& text)
{
    return ask(parent, caption_, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
               QMessageBox::Cancel);
}

void QtMessageBoxes::error(QWidget* parent, const QString& text)
{
    tell(parent, QMessageBox::Critical, kErrorCaption, text);
}

}  // namespace ui
