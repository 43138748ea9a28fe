#include "report/editor/TFormOtchet.h"

#include "report/editor/CaretPlace.h"
#include "report/editor/EditorDialogs.h"
#include "report/editor/ReportFiles.h"
#include "report/editor/ReportPrinter.h"
#include "report/editor/StampControl.h"
#include "report/filling/ReportBuild.h"
#include "report/print/TQRep.h"
#include "report/rtf/DocumentInfo.h"
#include "ui/HandlerGuard.h"
#include "ui/MessageBoxes.h"
#include "ui/ScreenFit.h"

#include <QCheckBox>
#include <QEvent>
#include <QRect>
#include <QLabel>
#include <QShowEvent>
#include <QScopedValueRollback>
#include <QStatusBar>
#include <QTextEdit>

#include <utility>
#include <QToolBar>
#include <QVBoxLayout>

#include <stdexcept>

TFormOtchet* FormOtchet = nullptr;

namespace {

const QString kAskToSave = QStringLiteral("Текст в окне был изменен. Сохранить его?");
constexpr int kToolBarHeight = 29;
constexpr int kStatusBarHeight = 19;
constexpr int kStatusPanelWidth = 50;

QLabel* addStatusPanel(QStatusBar& bar, const char* name)
{
    auto* panel = new QLabel(&bar);
    panel->setObjectName(QLatin1String(name));
    panel->setFixedWidth(kStatusPanelWidth);
    panel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    bar.addWidget(panel);
    return panel;
}

// Where the window stands on a screen that has room for it (its frame's
// top-left corner) and its size; on a smaller screen it is fitted in, and
// the user may make it smaller still, its tool bar folding into a menu.
constexpr QPoint kDesignedPosition{180, 198};
constexpr QSize kDesignedSize{936, 640};
constexpr QSize kMinimumSize{480, 320};

}  // namespace

TFormOtchet::TFormOtchet(ui::MessageBoxes& messageBoxes, reporteditor::EditorDialogs& dialogs,
                         QWidget* parent)
    : QDialog(parent), ToolBar1(new QToolBar(this)), RichEdit(new QTextEdit(this)),
      StatusBar1(new QStatusBar(this)), actions(reporteditor::buildEditorToolBar(*ToolBar1)),
      messageBoxes_(messageBoxes), dialogs_(dialogs)
{
    setObjectName(QStringLiteral("FormOtchet"));
    setWindowTitle(QStringLiteral("Отчет "));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    // The designed place on the screen, which the window manager may
    // overrule; a dialog would otherwise be centred over the main window.
    resize(kDesignedSize);
    move(kDesignedPosition);
    setMinimumSize(kMinimumSize);
    ui::fitToScreenWhenShown(*this);

    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setFixedHeight(kToolBarHeight);
    ToolBar1->setMovable(false);

    RichEdit->setObjectName(QStringLiteral("RichEdit"));
    RichEdit->setAccessibleName(QStringLiteral("Текст отчета"));
    RichEdit->setAcceptRichText(true);
    RichEdit->setLineWrapMode(QTextEdit::WidgetWidth);
    RichEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    RichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    watchDocument();
    RichEdit->installEventFilter(this);
    RichEdit->viewport()->installEventFilter(this);
    RichEdit->viewport()->setMouseTracking(true);

    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setFixedHeight(kStatusBarHeight);
    StatusBar1->setSizeGripEnabled(false);
    caretPanel_ = addStatusPanel(*StatusBar1, "StatusPanel1");
    modifiedPanel_ = addStatusPanel(*StatusBar1, "StatusPanel2");
    addStatusPanel(*StatusBar1, "StatusPanel3");

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    layout->addWidget(RichEdit, 1);
    layout->addWidget(StatusBar1);

    stamp_ = std::make_unique<reporteditor::StampControl>(*ToolBar1, messageBoxes_, this);
    connectCommands();
    connect(stamp_->frameAndStamp(), &QCheckBox::toggled, this,
            [this] { handle(&TFormOtchet::frameAndStampToggled); });
}

void TFormOtchet::watchDocument()
{
    QTextDocument& document = *RichEdit->document();
    document.setDefaultFont(font());
    // The first edit of a built report makes it the user's own text.
    connect(&document, &QTextDocument::undoCommandAdded, this, [this] { builtReportShown_ = false; });
}

TFormOtchet::~TFormOtchet() = default;

template <typename Handler>
void TFormOtchet::handle(Handler handler)
{
    ui::runHandler(messageBoxes_, this, [this, handler] { (this->*handler)(); });
}

void TFormOtchet::connectCommands()
{
    const std::pair<QAction*, void (TFormOtchet::*)()> commands[] = {
        {actions.TBCreate, &TFormOtchet::TBCreateClick},
        {actions.TBOpen, &TFormOtchet::TBOpenClick},
        {actions.MSave, &TFormOtchet::MSaveClick},
        {actions.TBPrint, &TFormOtchet::TBPrintClick},
        {actions.ToolButton1, &TFormOtchet::ToolButton1Click},
        {actions.TBCut, &TFormOtchet::TBCutClick},
        {actions.TBCopy, &TFormOtchet::TBCopyClick},
        {actions.TBPaste, &TFormOtchet::TBPasteClick},
        {actions.EditUndo1, &TFormOtchet::EditUndo1Execute},
        {actions.TBFont, &TFormOtchet::TBFontClick},
        {actions.TBLeft, &TFormOtchet::TBLeftClick},
        {actions.TBCenter, &TFormOtchet::TBCenterClick},
        {actions.TBRight, &TFormOtchet::TBRightClick},
    };
    for (const auto& [action, handler] : commands)
        connect(action, &QAction::triggered, this, [this, handler = handler] { handle(handler); });
}

void TFormOtchet::showEvent(QShowEvent* event)
{
    if (!picturesLoaded_) {
        reporteditor::loadEditorPictures(actions);
        picturesLoaded_ = true;
    }
    QDialog::showEvent(event);
    // Opening the window builds the report, once the window is on screen so
    // that an error box about the template stands over it. The window coming
    // back after a preview, a dialog or a minimised state is not an opening.
    if (!event->spontaneous())
        QMetaObject::invokeMethod(this, [this] { handle(&TFormOtchet::FormActivate); },
                                  Qt::QueuedConnection);
}

bool TFormOtchet::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == RichEdit) {
        if (event->type() == QEvent::KeyPress)
            RichEditKeyDown();
        else if (event->type() == QEvent::KeyRelease)
            RichEditKeyUp();
    } else if (watched == RichEdit->viewport() && event->type() == QEvent::MouseMove) {
        RichEditMouseMove();
    }
    return QDialog::eventFilter(watched, event);
}

void TFormOtchet::FormActivate()
{
    // What the last calculation's report is built with this time; the
    // builder and the addition are taken once.
    shownBuilder_ = std::exchange(nextBuilder_, nullptr);
    shownAddition_ = std::exchange(nextAddition_, nullptr);
    QTextDocument& document = *RichEdit->document();
    if (!buildShownReport(document)) {
        // Given up: nothing half built is shown or asked about.
        document.clear();
        document.setModified(false);
        builtReportShown_ = false;
        QDialog::reject();
        return;
    }
    showBuiltReport();
}

bool TFormOtchet::buildShownReport(QTextDocument& document)
{
    document.clear();
    numberedPages_ = static_cast<bool>(shownBuilder_);
    shownWellName_.clear();
    if (shownBuilder_) {
        if (!shownBuilder_(document, stamp_->objectName()))
            return false;
    } else {
        ReportInputs inputs = currentInputs();
        inputs.objectName = stamp_->objectName();
        shownWellName_ = inputs.wellName;
        reportdoc::buildReport(document, inputs,
                               template_.templateAt(reportdoc::findReportTemplate()));
    }
    // What the report's file says about itself: the card's texts while the
    // pages are stamped, nothing otherwise.
    rtf::setDocumentInfo(document, stamp_->documentInfo(shownWellName_));
    if (shownAddition_)
        shownAddition_(document);
    return true;
}

void TFormOtchet::showBuiltReport()
{
    // A fresh report is saved nowhere yet: discarding it asks first. It is
    // no file's document either, so that saving it never writes over the
    // file of a report saved earlier.
    RichEdit->document()->setModified(true);
    documentFileName_.clear();
    builtReportShown_ = true;
    RichEdit->moveCursor(QTextCursor::Start);
    clearCaretStatus();
}

void TFormOtchet::frameAndStampToggled()
{
    // The report as it was built is built again, with the object under its
    // title or without it; a text the user changed is left as it is.
    if (!builtReportShown_ || restoringStamp_)
        return;
    auto rebuilt = std::make_unique<QTextDocument>();
    rebuilt->setDefaultFont(font());
    if (!buildShownReport(*rebuilt)) {
        // Given up: the report stays as it was shown, and so does the box.
        const QScopedValueRollback restoring(restoringStamp_, true);
        stamp_->frameAndStamp()->toggle();
        return;
    }
    // The editor deletes the document it owned; the new one is its own.
    rebuilt->setParent(RichEdit);
    RichEdit->setDocument(rebuilt.release());
    watchDocument();
    showBuiltReport();
}

bool TFormOtchet::hasUnsavedEdits() const
{
    return RichEdit->document()->isModified() && !builtReportShown_;
}

void TFormOtchet::reject()
{
    // Escape and the close box come here. A report as it was built is built
    // again at the next opening; text the user changed would be lost.
    bool mayClose = !hasUnsavedEdits();
    if (!mayClose)
        ui::runHandler(messageBoxes_, this, [this, &mayClose] { mayClose = mayDiscardText(); });
    if (mayClose)
        QDialog::reject();
}

bool TFormOtchet::mayDiscardText()
{
    if (!RichEdit->document()->isModified())
        return true;
    switch (messageBoxes_.questionYesNoCancel(this, kAskToSave)) {
    case ui::Answer::Yes:
        return saveDocument();  // a cancelled or failed save keeps the text
    case ui::Answer::No:
        return true;
    case ui::Answer::Cancel:
        break;
    }
    return false;
}

void TFormOtchet::TBCreateClick()
{
    if (!mayDiscardText())
        return;
    RichEdit->clear();
    RichEdit->document()->setModified(false);
    documentFileName_.clear();
    shownWellName_.clear();
    builtReportShown_ = false;
    numberedPages_ = false;
    clearCaretStatus();
}

void TFormOtchet::TBOpenClick()
{
    if (!mayDiscardText())
        return;
    const std::optional<QString> chosen = dialogs_.chooseFileToOpen(this);
    if (!chosen)
        return;
    // The file becomes the document's only once it is loaded, so that a file
    // that could not be read is never overwritten by a later save.
    reporteditor::openReportFile(*chosen, *RichEdit->document());
    documentFileName_ = *chosen;
    RichEdit->document()->setModified(false);
    builtReportShown_ = false;
    numberedPages_ = false;
    clearCaretStatus();
}

void TFormOtchet::MSaveClick() { saveDocument(); }

bool TFormOtchet::saveDocument()
{
    QTextDocument& document = *RichEdit->document();
    if (!documentFileName_.isEmpty())
        reporteditor::saveReportFile(document, documentFileName_);
    else
        saveDialogFileName_ = reporteditor::proposedReportFileName(shownWellName_);
    const std::optional<QString> chosen = dialogs_.chooseFileToSave(this, saveDialogFileName_);
    if (!chosen)
        return false;
    saveDialogFileName_ = *chosen;
    documentFileName_ = *chosen;
    reporteditor::saveReportFile(document, *chosen);
    document.setModified(false);
    return true;
}

ReportPrinter& TFormOtchet::printer()
{
    if (!printer_) {
        if (!printLayout_)
            throw std::logic_error("the report window prints only once it has a print layout");
        printer_ = std::make_unique<ReportPrinter>(*printLayout_, this);
    }
    return *printer_;
}

ReportOutput TFormOtchet::output() const
{
    ReportOutput output = stamp_->output(*RichEdit->document());
    if (!output.decoration && numberedPages_)
        output.decoration = &pageNumbers_;
    return output;
}

void TFormOtchet::TBPrintClick()
{
    printer().print(*RichEdit->document(), output(), stamp_->drawnFromEdgesMm());
}

void TFormOtchet::ToolButton1Click()
{
    printer().preview(*RichEdit->document(), output(), stamp_->drawnFromEdgesMm());
}

void TFormOtchet::TBCutClick() { RichEdit->cut(); }

void TFormOtchet::TBCopyClick() { RichEdit->copy(); }

void TFormOtchet::TBPasteClick() { RichEdit->paste(); }

void TFormOtchet::TBFontClick()
{
    const QTextCharFormat current = RichEdit->currentCharFormat();
    const std::optional<reporteditor::FontChoice> chosen = dialogs_.chooseFont(
        this, {current.font(), current.foreground().color()});
    if (!chosen)
        return;
    QTextCharFormat format;
    format.setFont(chosen->font);
    format.setForeground(chosen->colour);
    RichEdit->mergeCurrentCharFormat(format);
}

void TFormOtchet::TBLeftClick() { RichEdit->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); }

void TFormOtchet::TBCenterClick() { RichEdit->setAlignment(Qt::AlignHCenter); }

void TFormOtchet::TBRightClick() { RichEdit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute); }

void TFormOtchet::EditUndo1Execute() { RichEdit->undo(); }

void TFormOtchet::RichEditKeyDown() { ShowCaretStatus(); }

void TFormOtchet::RichEditKeyUp() { ShowCaretStatus(); }

void TFormOtchet::RichEditMouseMove() { ShowCaretStatus(); }

void TFormOtchet::clearCaretStatus()
{
    caretPanel_->clear();
    modifiedPanel_->clear();
}

void TFormOtchet::ShowCaretStatus()
{
    const reporteditor::CaretPlace place = reporteditor::caretPlace(RichEdit->textCursor());
    caretPanel_->setText(QStringLiteral("%1: %2").arg(place.line + 1).arg(place.column + 1));
    modifiedPanel_->setText(RichEdit->document()->isModified() ? QStringLiteral("модиф.")
                                                                : QString());
}
