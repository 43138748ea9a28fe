/*
 * Builds the program's windows, runs its event loop and takes both down again. runProgram creates
 * the message boxes and the application first, then does the rest inside runReportingErrors, which
 * catches what those steps throw. The windows live inside that step function, so they are
 * destroyed before the application object on a normal end and on an exception alike.
 */
#include "app/Startup.h"

#include "app/AfterFirstPaint.h"
#include "app/FlotationApplication.h"
#include "app/Pictures.h"
#include "app/TMainForm.h"
#include "app/WellListCommands.h"
#include "app/TOProge.h"
#include "platform/FontSystemWarmUp.h"
#include "report/editor/QtEditorDialogs.h"
#include "report/editor/TFormOtchet.h"
#include "report/print/TQRep.h"
#include "ui/QtMessageBoxes.h"

#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace startup {

namespace {

const QString kMessageCaption = QStringLiteral("Проверка колодца на всплытие");

}  // namespace

ProgramWindows::ProgramWindows(ui::MessageBoxes& messageBoxes,
                               reporteditor::EditorDialogs& editorDialogs)
{
    mainForm_ = std::make_unique<TMainForm>(messageBoxes);
    MainForm = mainForm_.get();

    formOtchet_ = std::make_unique<TFormOtchet>(messageBoxes, editorDialogs, MainForm);
    FormOtchet = formOtchet_.get();
    FormOtchet->setInputsSource([mainForm = MainForm] { return mainForm->reportInputs(); });

    qRep_ = std::make_unique<TQRep>();
    QRep = qRep_.get();
    FormOtchet->setPrintLayout(*QRep);

    oProge_ = std::make_unique<TOProge>(MainForm);
    OProge = oProge_.get();
}

ProgramWindows::~ProgramWindows()
{
    // The body runs before the members are destroyed, so code that tests these globals for null
    // doesn't meet a deleted window. The members then go in reverse order, the main window last.
    OProge = nullptr;
    QRep = nullptr;
    FormOtchet = nullptr;
    MainForm = nullptr;
}

void installRussianTranslations(QApplication& app)
{
    const QLocale russian(QLocale::Russian, QLocale::Russia);
    QLocale::setDefault(russian);
    auto* translator = new QTranslator(&app);
    // Without the translation file nothing is installed: Qt's texts keep their source language,
    // and the unused translator goes with its parent, the application.
    if (translator->load(russian, QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(translator);
}

int runReportingErrors(FlotationApplication& app, const std::function<void()>& steps)
{
    try {
        steps();
    } catch (...) {
        // The stack is unwound by now, so windows made inside `steps` are already destroyed when
        // the error is shown.
        app.showError(std::current_exception());
    }
    return 0;
}

int runProgram(int& argc, char** argv, const std::function<void(QWidget& mainWindow)>& afterShow)
{
    // The font configuration is read while the display is being connected.
    platform::FontSystemWarmUp fontSystem;
    ui::QtMessageBoxes messageBoxes(kMessageCaption);
    reporteditor::QtEditorDialogs editorDialogs;
    FlotationApplication app(argc, argv, messageBoxes);
    return runReportingErrors(app, [&] {
        installRussianTranslations(app);
        fontSystem.waitUntilRead();
        ProgramWindows windows(messageBoxes, editorDialogs);
        // Decoding the icon's five pictures would hold the first paint back;
        // the window manager takes the icon a moment after the window.
        afterFirstPaint(windows.mainForm(),
                            [&app] { app.setWindowIcon(pictures::applicationIcon()); });
        windows.mainForm().show();
        // `flotation LIST.csv` opens the list of wells.
        const QStringList arguments = QCoreApplication::arguments();
        // Item 0 is the program's own name, so a list was given only when there are at least two
        // items; further ones are ignored.
        if (arguments.size() > 1)
            windows.mainForm().wellLists().openList(arguments.at(1));
        if (afterShow)
            afterShow(windows.mainForm());
        app.exec();
    });
}

}  // namespace startup
