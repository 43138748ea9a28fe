#pragma once

#include "report/editor/EditorToolBar.h"
#include "report/filling/ReportInputs.h"
#include "report/filling/ReportTemplateCache.h"
#include "report/print/NumberedPages.h"
#include "report/print/ReportOutput.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <utility>

class QLabel;
class QStatusBar;
class QTextDocument;
class QTextEdit;
class QToolBar;
class ReportPrinter;
class TQRep;

namespace reporteditor {
class EditorDialogs;
class StampControl;
}
namespace ui {
class MessageBoxes;
}

// The report window: a small rich-text editor that shows the report of the
// last calculation, built when the main window opens it, and lets the user
// change it, save it as RTF, open other documents, print and preview it.
class TFormOtchet : public QDialog {
    Q_OBJECT

public:
    using InputsSource = std::function<ReportInputs()>;

    TFormOtchet(ui::MessageBoxes& messageBoxes, reporteditor::EditorDialogs& dialogs,
                QWidget* parent = nullptr);
    ~TFormOtchet() override;

    // Where the report reads the record and the main window's choices from,
    // at build time. The report code never reaches into the main window.
    void setInputsSource(InputsSource source) { inputsSource_ = std::move(source); }
    ReportInputs currentInputs() const { return inputsSource_ ? inputsSource_() : ReportInputs{}; }

    // The page layout that prints and previews the report: the program's one
    // layout, created at start-up after this window. It must outlive the window.
    void setPrintLayout(TQRep& layout) { printLayout_ = &layout; }

    // The file the document belongs to; empty for a new or built report.
    const QString& documentFileName() const { return documentFileName_; }
    // The text was changed since it was opened or saved, and is not the
    // report as it was built (which the next opening builds again).
    bool hasUnsavedEdits() const;

    // The window's controls, by the names they are known by.
    QToolBar* ToolBar1;
    QTextEdit* RichEdit;
    QStatusBar* StatusBar1;
    reporteditor::EditorActions actions;

    // Builds the report into the editor; run each time the window is opened.
    void FormActivate();

    // Something to add to the report that the next opening builds, after the
    // report itself (an appendix); used once.
    using ReportAddition = std::function<void(QTextDocument&)>;
    void addToNextReport(ReportAddition addition) { nextAddition_ = std::move(addition); }

    // A document of its own that the next opening builds in place of the
    // last calculation's report (the report of a list of wells), given the
    // object of the project card while pages are stamped; used once. It
    // returns false when the user gave the building up: the window then
    // closes. It may throw what building a report throws. Its pages print
    // numbered («Стр. N из M») when they are not stamped.
    using ReportBuilder = std::function<bool(QTextDocument& document, const QString& objectName)>;
    void buildNextReportWith(ReportBuilder builder) { nextBuilder_ = std::move(builder); }

    void TBCreateClick();
    void TBOpenClick();
    void MSaveClick();
    void TBPrintClick();
    void ToolButton1Click();
    void TBCutClick();
    void TBCopyClick();
    void TBPasteClick();
    void TBFontClick();
    void TBLeftClick();
    void TBCenterClick();
    void TBRightClick();
    void EditUndo1Execute();
    void RichEditKeyDown();
    void RichEditKeyUp();
    void RichEditMouseMove();

    // The caret's line and column and the modified mark in the status bar.
    void ShowCaretStatus();

    // Closing (Escape, the close box) with unsaved edits asks whether to
    // save them first, as New and Open do; Cancel keeps the window open.
    void reject() override;
    // «Рамка и штамп» and «Штамп…»: the stamped pages and their project card.
    reporteditor::StampControl& stampControl() { return *stamp_; }

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectCommands();
    template <typename Handler>
    void handle(Handler handler);

    // Shows the document the editor holds and watches it for the user's
    // first edit.
    void watchDocument();
    // Builds the report shown (the last calculation's, or the builder's,
    // with the addition) into `document`; false when the user gave the
    // building up.
    bool buildShownReport(QTextDocument& document);
    // The report just built is shown from its start, as no file's document.
    void showBuiltReport();
    // «Рамка и штамп» ticked or unticked: the report as it was built is built
    // again, naming the object or not.
    void frameAndStampToggled();
    // The status bar of a new document: nothing said yet.
    void clearCaretStatus();

    // Asks whether to save a modified text; true when the caller may go on
    // and replace the text (saved, or the user said No).
    bool mayDiscardText();
    // The save command; true when the document was written through the dialog.
    bool saveDocument();
    ReportPrinter& printer();
    // How the document shown is printed (StampControl::output), its plain
    // pages numbered while it is a builder's.
    ReportOutput output() const;

    ui::MessageBoxes& messageBoxes_;
    reporteditor::EditorDialogs& dialogs_;
    InputsSource inputsSource_;
    ReportAddition nextAddition_;
    ReportBuilder nextBuilder_;
    // What the report shown was built with, to build it again.
    ReportAddition shownAddition_;
    ReportBuilder shownBuilder_;
    QString shownWellName_;  // the well the report shown is of; empty for none
    // The document shown is a builder's: its plain pages are numbered.
    bool numberedPages_ = false;
    reportpage::NumberedPages pageNumbers_;
    TQRep* printLayout_ = nullptr;
    QString documentFileName_;
    QString saveDialogFileName_;  // the save dialog remembers the last name chosen in it
    std::unique_ptr<ReportPrinter> printer_;
    std::unique_ptr<reporteditor::StampControl> stamp_;
    reportdoc::ReportTemplateCache template_;  // parsed once, again only when the file changes
    QLabel* caretPanel_;
    QLabel* modifiedPanel_;
    bool picturesLoaded_ = false;
    bool builtReportShown_ = false;  // the text is the report as it was built
    bool restoringStamp_ = false;    // the box goes back as it was: nothing to build
};

// The one report window of the program, created at start-up.
extern TFormOtchet* FormOtchet;
