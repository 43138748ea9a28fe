#pragma once

#include <QApplication>

#include <exception>

namespace ui {
class MessageBoxes;
}

// The application object. An exception that escapes an event handler is
// shown in an error box and the event loop goes on.
class FlotationApplication : public QApplication {
    Q_OBJECT

public:
    FlotationApplication(int& argc, char** argv, ui::MessageBoxes& messageBoxes);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows an error in the error box, over the active window.
    void showError(const std::exception_ptr& error);

    ui::MessageBoxes& messageBoxes() { return messageBoxes_; }

private:
    ui::MessageBoxes& messageBoxes_;
};
