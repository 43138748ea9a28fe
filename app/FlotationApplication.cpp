#include "app/FlotationApplication.h"

#include "ui/ErrorText.h"
#include "ui/HandlerGuard.h"
#include "ui/MessageBoxes.h"

FlotationApplication::FlotationApplication(int& argc, char** argv,
                                           ui::MessageBoxes& messageBoxes)
    : QApplication(argc, argv), messageBoxes_(messageBoxes)
{
}

bool FlotationApplication::notify(QObject* receiver, QEvent* event)
{
    // Our own handlers catch at their boundary (ui::runHandler); this is the
    // net for whatever still escapes from an event.
    bool handled = false;
    ui::runHandler(messageBoxes_, activeWindow(),
                   [&] { handled = QApplication::notify(receiver, event); });
    return handled;
}

void FlotationApplication::showError(const std::exception_ptr& error)
{
    messageBoxes_.error(activeWindow(), ui::errorText(error));
}
