#pragma once

#include <functional>
#include <memory>

class FlotationApplication;
class QApplication;
class QWidget;
class TFormOtchet;
class TMainForm;
class TOProge;
class TQRep;

namespace ui {
class MessageBoxes;
}
namespace reporteditor {
class EditorDialogs;
}

namespace startup {

// The four windows of the program, created hidden in their fixed order
// (MainForm, FormOtchet, QRep, OProge) and reachable through those globals
// until they are destroyed together. The first one is the application's main
// window: closing it ends the program. The report and About windows are shown
// modally over it.
class ProgramWindows {
public:
    ProgramWindows(ui::MessageBoxes& messageBoxes, reporteditor::EditorDialogs& editorDialogs);
    ~ProgramWindows();
    ProgramWindows(const ProgramWindows&) = delete;
    ProgramWindows& operator=(const ProgramWindows&) = delete;

    TMainForm& mainForm() { return *mainForm_; }

private:
    std::unique_ptr<TMainForm> mainForm_;
    std::unique_ptr<TFormOtchet> formOtchet_;
    std::unique_ptr<TQRep> qRep_;
    std::unique_ptr<TOProge> oProge_;
};

// Qt's own dialogs and buttons in Russian ("Да", "Нет"), whatever the
// system's locale.
void installRussianTranslations(QApplication& app);

// Runs the start-up steps. An exception that escapes them is shown in the
// error box; the program then ends normally. Returns the exit code, 0.
int runReportingErrors(FlotationApplication& app, const std::function<void()>& steps);

// The whole program: the application object, the four windows, the event loop
// until the main window is closed; a first argument is a list of wells to
// open. `afterShow`, when given, is called once the
// main window has been shown (the start-up benchmark uses it).
int runProgram(int& argc, char** argv,
               const std::function<void(QWidget& mainWindow)>& afterShow = {});

}  // namespace startup
