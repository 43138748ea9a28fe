/*
 * Ties the input tables, edits and buttons of the main window to the calculation, the drawing, the
 * analysis and the report. Commands read the texts afresh through inputTexts; inputsAccepted runs
 * the command's check and reports a refusal, and only accepted inputs go on to a verdict or a
 * drawing. ClearResult takes both off the screen when an edit or a choice changes or a grid gets
 * the focus, then followInputs tells the well list and an open analysis window. The initial values
 * are filled in at the first show, not in the constructor.
 */
#include "app/TMainForm.h"

#include "app/ComboChange.h"
#include "app/DrawingPane.h"
#include "app/DrawingReportButton.h"
#include "app/ImageSurface.h"
#include "app/InputMessages.h"
#include "app/ListDockWidth.h"
#include "app/MainMenu.h"
#include "app/ParameterPanel.h"
#include "app/PictureButton.h"
#include "app/Pictures.h"
#include "app/SoilTable.h"
#include "app/AnalysisWindow.h"
#include "app/TOProge.h"
#include "app/VerdictPanel.h"
#include "app/WellListCommands.h"
#include "welltable/ColumnLayout.h"
#include "app/WellTable.h"
#include "app/WindowFonts.h"
#include "calc/CalcErrors.h"
#include "calc/Calculation.h"
#include "calc/Presets.h"
#include "platform/DataFiles.h"
#include "platform/HelpViewer.h"
#include "report/appendix/DesignAppendix.h"
#include "report/appendix/SchemeAppendix.h"
#include "report/editor/TFormOtchet.h"
#include "report/filling/ReportBuild.h"
#include "scheme/SchemeCommand.h"
#include "scheme/SchemeDescription.h"
#include "ui/DesignedPlacesLayout.h"
#include "ui/HandlerGuard.h"
#include "ui/MessageBoxes.h"
#include "ui/ScreenFit.h"
#include "scheme/SchemePicture.h"
#include "ui/WaitCursor.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStyle>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QScrollArea>
#include <QUrl>

#include <array>

TMainForm* MainForm = nullptr;

namespace {

const QString kCaption =
    QStringLiteral("Проверка устойчивости колодца из полимерного материала на всплытие");
const QString kExitQuestion = QStringLiteral("Действительно закрыть приложение?");
const QString kTheoryDocument = QStringLiteral("Teoria.chm");
// The theory document's pages as plain HTML, installed beside it.
const QString kTheoryPages = QStringLiteral("theory/index.html");
const QString kNoDrawing = QStringLiteral("Рисунок не построен");
// Sizes in pixels at 96 dpi.
constexpr QPoint kFirstPosition{251, 162};
constexpr int kClientWidth = 830;
constexpr int kClientHeight = 716;
constexpr QSize kPanelSize{kClientWidth - DrawingPane::kDesignedWidth, kClientHeight};
constexpr QSize kDrawingSize{489, 1000};
// A table on a short screen shows at least its header and this many rows.
constexpr int kRowsAlwaysShown = 3;
// Below this the controls scroll rather than come closer together.
constexpr int kPanelMinimumHeight = 240;

PictureButton* pictureButton(QWidget* parent, const char* name, const QString& caption,
                             const QIcon& picture, QSize pictureSize, QRect place)
{
    auto* button = new PictureButton(caption, picture, pictureSize, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(fonts::largeBoldFont());
    button->setGeometry(place);
    return button;
}

}  // namespace

TMainForm::TMainForm(ui::MessageBoxes& messageBoxes, QWidget* parent)
    : QMainWindow(parent), messageBoxes_(messageBoxes),
      chmViewerPresent_(&helpviewer::chmViewerPresent)
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(kCaption);
    setFont(fonts::windowFont());

    menu_ = std::make_unique<MainMenu>(menuBar());
    // The menu keeps the desktop's own font, as menus do.
    menuBar()->setFont(fonts::desktopFont(*menuBar()));
    menu_->Help->setFont(fonts::desktopFont(*menu_->Help));
    menu_->File->setFont(fonts::desktopFont(*menu_->File));

    auto* client = new QWidget(this);
    auto* split = new QHBoxLayout(client);
    split->setContentsMargins(0, 0, 0, 0);
    split->setSpacing(0);
    // The controls' panel scrolls on a screen too short even for its
    // tables cut short; it never gets narrower than designed.
    auto* panelScroll = new QScrollArea(client);
    panelScroll->setObjectName(QStringLiteral("Panel1Scroll"));
    panelScroll->setFrameStyle(QFrame::NoFrame);
    panelScroll->setWidgetResizable(true);
    panelScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab scrolls it to the control it comes to; the box itself takes no focus.
    panelScroll->setFocusPolicy(Qt::NoFocus);
    panelScroll->setMinimumSize(kPanelSize.width(), kPanelMinimumHeight);
    Panel1 = new QFrame;
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panelScroll->setWidget(Panel1);
    split->addWidget(panelScroll, 1);

    ScrollBox1 = new DrawingPane(client);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFocusPolicy(Qt::NoFocus);
    ScrollBox1->setAccessibleName(QStringLiteral("Рисунок колодца"));
    ScrollBox1->setAccessibleDescription(kNoDrawing);
    RisKol = new ImageSurface(kDrawingSize);
    RisKol->setObjectName(QStringLiteral("RisKol"));
    RisKol->fill(buttonFaceColour());
    ScrollBox1->setWidget(RisKol);
    schemeToReport_ = addDrawingReportButton(*ScrollBox1);
    split->addWidget(ScrollBox1);
    setCentralWidget(client);

    // buildPanel1 must come before the steps below that use its controls: keepPanelPlaces walks
    // the children of Panel1, and connectHandlers and setKeyboardOrder dereference soil_, well_
    // and PanelParam. connectHandlers also needs wellLists_ to exist.
    buildPanel1();
    listWidth_ = new ListDockWidth(*this, *ScrollBox1, kClientWidth);
    wellLists_ = new WellListCommands(*this, *menu_, messageBoxes_);
    keepPanelPlaces();
    connectHandlers();
    setKeyboardOrder();

    // The designed 716 pixels are for the controls alone; the menu bar's height is added so that
    // it doesn't take room from them.
    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    move(kFirstPosition);
    ui::fitToScreenWhenShown(*this);
}

TMainForm::~TMainForm() = default;

void TMainForm::buildPanel1()
{
    soil_ = std::make_unique<SoilTable>(Panel1);
    well_ = std::make_unique<WellTable>(Panel1);
    PanelParam = new ParameterPanel(Panel1);
    Shema = pictureButton(Panel1, "Shema", QStringLiteral("Рисунок  колодца"),
                          pictures::wellCutaway(), pictures::kWellPictureSize,
                          {272, 440, 145, 265});
    Raschet = pictureButton(Panel1, "Raschet", QStringLiteral("Расчет "), pictures::calculator(),
                            pictures::kButtonPictureSize, {24, 528, 105, 73});
    ButOtch = pictureButton(Panel1, "ButOtch", QStringLiteral("Отчет "), pictures::tickedList(),
                            pictures::kButtonPictureSize, {144, 528, 113, 73});
    ButOtch->hide();
    RezPanel = new VerdictPanel(Panel1);
    RezPanel->hide();
}

void TMainForm::keepPanelPlaces()
{
    // Every control stays where it was placed; on a short screen the two
    // tables give up rows and scroll, and what stands below them moves up.
    auto* places = new ui::DesignedPlacesLayout(Panel1, kPanelSize);
    // Only direct children are placed, so the inner widgets of grids and panels are left alone. A
    // control has to exist, with its geometry set, before this runs. A grid is given two heights:
    // that of 3 rows as the least it may shrink to, and that of all its data rows.
    for (QWidget* control : Panel1->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (auto* grid = qobject_cast<InputGrid*>(control))
            places->keepPlaceScrolling(grid, grid->heightForRows(kRowsAlwaysShown),
                                       grid->heightForRows(grid->dataRows()));
        else
            places->keepPlace(control);
    }
}

void TMainForm::connectHandlers()
{
    connect(Raschet, &QToolButton::clicked, this, [this] { handle(&TMainForm::RaschetClick); });
    connect(Shema, &QToolButton::clicked, this, [this] { handle(&TMainForm::ShemaClick); });
    connect(ButOtch, &QToolButton::clicked, this, [this] { handle(&TMainForm::ButOtchClick); });
    connect(schemeToReport_, &QToolButton::clicked, this,
            [this] { handle(&TMainForm::schemeToReport); });
    // The command is captured by value because the slot runs after this function has returned.
    // Like handle(), it goes through ui::runHandler, so that an exception doesn't escape into Qt's
    // event loop.
    const auto listCommand = [this](QAction* action, void (WellListCommands::*command)()) {
        connect(action, &QAction::triggered, this, [this, command] {
            ui::runHandler(messageBoxes_, this, [this, command] { (wellLists_->*command)(); });
        });
    };
    listCommand(menu_->OpenList, &WellListCommands::chooseAndOpenList);
    listCommand(menu_->ImportNetwork, &WellListCommands::chooseAndImportNetwork);
    listCommand(menu_->SaveList, &WellListCommands::saveList);
    listCommand(menu_->SaveListAs, &WellListCommands::saveListAs);
    listCommand(menu_->ExportResults, &WellListCommands::exportResults);
    listCommand(menu_->LineReport, &WellListCommands::showLineReport);
    connect(menu_->File, &QMenu::aboutToShow, wellLists_, &WellListCommands::fillRecentLists);
    connect(wellLists_, &WellListCommands::listStateChanged, this, &TMainForm::showListTitle);
    connect(menu_->Otchet, &QAction::triggered, this, [this] { handle(&TMainForm::OtchetClick); });
    connect(menu_->N2, &QAction::triggered, this, [this] { handle(&TMainForm::N2Click); });
    connect(menu_->Analiz, &QAction::triggered, this, [this] { handle(&TMainForm::showAnalysis); });
    // A changed cell only informs the followers; the verdict was already cleared when the focus
    // entered the grid. cellChanged is also emitted for cells set by code, so filling a table can
    // run this too.
    for (InputGrid* grid : {soil_->ParamGrunt, well_->HarakKol})
        connect(grid, &QTableWidget::cellChanged, this, [this] { handle(&TMainForm::followInputs); });
    connect(menu_->N3, &QAction::triggered, this, [this] { handle(&TMainForm::N3Click); });
    connect(menu_->Exit, &QAction::triggered, this, [this] { handle(&TMainForm::ExitClick); });

    onUserChange(soil_->TipGrunta, this,
                 [this](std::optional<int> chosen) { TipGruntaChange(chosen); });
    onUserChange(well_->Dkol, this, [this](std::optional<int> chosen) { DkolChange(chosen); });
    connect(soil_->ParamGrunt, &InputGrid::entered, this, &TMainForm::ParamGruntEnter);
    connect(well_->HarakKol, &InputGrid::entered, this, &TMainForm::HarakKolEnter);
    // textChanged, unlike textEdited, is also emitted for setText, so values put in by loadInputs
    // clear the verdict too.
    connect(PanelParam->Hkol, &QLineEdit::textChanged, this, &TMainForm::HkolChange);
    connect(PanelParam->UGV, &QLineEdit::textChanged, this, &TMainForm::UGVChange);
    connect(PanelParam->Dop_m, &QLineEdit::textChanged, this, &TMainForm::Dop_mChange);
    connect(PanelParam->CheckDopM, &QCheckBox::toggled, this, &TMainForm::CheckDopMClick);
    // Enter after typing a value presses «Расчет »; with the verdict shown
    // there is nothing to calculate.
    for (QLineEdit* edit : {PanelParam->Hkol, PanelParam->UGV, PanelParam->Dop_m}) {
        connect(edit, &QLineEdit::returnPressed, this, [this] {
            if (Raschet->isVisible())
                Raschet->click();
        });
    }
}

void TMainForm::setKeyboardOrder()
{
    const std::array<QWidget*, 11> order{
        Raschet, soil_->TipGrunta, soil_->ParamGrunt, well_->Dkol, well_->HarakKol, Shema,
        ButOtch, PanelParam->Hkol, PanelParam->UGV, PanelParam->Dop_m, PanelParam->CheckDopM};
    for (size_t i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
    Raschet->setFocus();
}

void TMainForm::handle(void (TMainForm::*handler)())
{
    ui::runHandler(messageBoxes_, this, [this, handler] { (this->*handler)(); });
}

void TMainForm::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // A show event comes again when a hidden window is shown; without the flag, a later one would
    // put the initial values over the user's entries.
    if (!activated_) {
        activated_ = true;
        FormActivate();
    }
}

void TMainForm::FormActivate()
{
    // fillInitial selects sand without running the change handler, so the colour factor has to be
    // set here by hand. The soil grid is filled before the well table, which is given that grid.
    soil_->fillInitial();
    soilColourFactor = calc::presets::kSandColourFactor;
    well_->fillInitial(*soil_->ParamGrunt);
}

calc::InputTexts TMainForm::inputTexts() const
{
    calc::InputTexts texts;
    texts.soil = soil_->valueTexts();
    texts.well = well_->valueTexts();
    texts.wellHeight = PanelParam->Hkol->text().toStdString();
    texts.waterLevel = PanelParam->UGV->text().toStdString();
    texts.extraMassOn = PanelParam->CheckDopM->isChecked();
    texts.extraMass = PanelParam->Dop_m->text().toStdString();
    return texts;
}

ReportInputs TMainForm::reportInputs() const
{
    ReportInputs inputs;
    inputs.flotationCase = flotationCase_;
    // The texts it was computed from: every change of them clears the result.
    inputs.inputTexts = inputTexts();
    inputs.soilTypeText = soil_->TipGrunta->currentText();
    inputs.diameterText = well_->Dkol->currentText();
    inputs.extraMassOn = PanelParam->CheckDopM->isChecked();
    // A well of a list is named in its report.
    inputs.wellName = wellLists_->chosenWellName();
    return inputs;
}

QImage& TMainForm::drawingImage() { return RisKol->image(); }

void TMainForm::refreshDrawing() { RisKol->showImage(); }

void TMainForm::setDrawingScrollBarShown(bool shown)
{
    ScrollBox1->setVerticalScrollBarWanted(shown);
}

scheme::SchemeStyle TMainForm::drawingStyle() const
{
    return {buttonFaceColour(), soilColourFactor, RisKol->font()};
}

QColor TMainForm::buttonFaceColour() const { return palette().color(QPalette::Button); }

QToolButton* TMainForm::drawingButton() const { return Shema; }

// Inputs can fail in two ways: a text that doesn't convert throws, and a refused value comes back
// as a status. Both end with a message, then the move to the input, then false; a refusal that
// names no input leaves the focus alone. Other exceptions pass through to the caller, where
// handle() shows them.
bool TMainForm::inputsAccepted(const std::function<calc::InputCheckResult()>& readInputs)
{
    calc::InputCheckResult check;
    try {
        check = readInputs();
    } catch (const calc::InputConversionError& error) {
        messageBoxes_.error(this, input_messages::conversionText(error));
        goToInput(error.input());
        return false;
    }
    if (check.status == calc::kInputsAccepted)
        return true;
    messageBoxes_.information(this, input_messages::refusalText(check));
    if (check.input)
        goToInput(*check.input);
    return false;
}

// Relies on the numbering of calc::Input: the soil values come before MassKineta, in grid row
// order from 0, and the well's characteristics follow from MassKineta on. Index 0 goes to soil row
// 1, and MassKineta gives 0 + 1, well row 1. The three edits have cases of their own; an input
// added for another edit needs one too, or it would be taken for a table row.
void TMainForm::goToInput(calc::Input input)
{
    const int index = static_cast<int>(input);
    const int firstWellRow = static_cast<int>(calc::Input::MassKineta);
    QLineEdit* edit = nullptr;
    switch (input) {
    case calc::Input::WellHeight: edit = PanelParam->Hkol; break;
    case calc::Input::WaterLevel: edit = PanelParam->UGV; break;
    case calc::Input::ExtraMass: edit = PanelParam->Dop_m; break;
    default:
        if (index < firstWellRow)
            soil_->ParamGrunt->goToValue(index + 1);
        else
            well_->HarakKol->goToValue(index - firstWellRow + 1);
        return;
    }
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

void TMainForm::RaschetClick()
{
    if (inputsAccepted([this] { return calc::runCalculation(flotationCase_, inputTexts()); }))
        ShowResult();
}

void TMainForm::ShowResult()
{
    RezPanel->showVerdict(flotationCase_);
    // The keyboard user who calculated goes on to the report.
    const bool calculatedFromHere = Raschet->hasFocus();
    ButOtch->show();
    if (calculatedFromHere)
        ButOtch->setFocus(Qt::OtherFocusReason);
    // Hidden last: hiding the button while it has the focus makes Qt pass the focus on, and the
    // hasFocus test above would then fail.
    Raschet->hide();
    menu_->Otchet->setEnabled(true);
}

// Puts the window back to the state without a result: no verdict, a blank drawing, and the two
// buttons that make them shown again. flotationCase_ keeps its old numbers, so the enabled report
// menu item, not the record, tells whether a verdict stands. It runs at each text change in the
// edits and is often called with nothing to clear.
void TMainForm::ClearResult()
{
    RezPanel->hideVerdict();
    RisKol->fill(buttonFaceColour());
    ScrollBox1->setDrawnHeight(0);
    ScrollBox1->setAccessibleDescription(kNoDrawing);
    schemeToReport_->hide();
    Shema->show();
    Raschet->show();
    ButOtch->hide();
    menu_->Otchet->setEnabled(false);
    followInputs();
}

void TMainForm::followInputs()
{
    wellLists_->inputsChanged();
    // A hidden analysis window is skipped; showAnalysis recomputes before showing it again, so it
    // doesn't come back with old answers.
    if (analysis_ && analysis_->isVisible())
        analysis_->recompute();
}

void TMainForm::showAnalysis()
{
    // The check runs the whole calculation into a throwaway record, so opening the analysis leaves
    // flotationCase_ and a shown verdict as they are.
    calc::FlotationCase scratch;
    if (!inputsAccepted([this, &scratch] { return calc::runCalculation(scratch, inputTexts()); }))
        return;
    // Made once and reused. The connection sits inside the branch because repeating it at each
    // call would run analysisToReport several times for one request.
    if (!analysis_) {
        analysis_ = new AnalysisWindow([this] { return inputTexts(); }, this);
        connect(analysis_, &AnalysisWindow::appendixRequested, this,
                [this] { handle(&TMainForm::analysisToReport); });
    }
    analysis_->recompute();
    nameAnalysedWell();
    analysis_->show();
    analysis_->raise();
    analysis_->activateWindow();
}

void TMainForm::nameAnalysedWell()
{
    if (!analysis_)
        return;
    const QString name = wellLists_->chosenWellName();
    analysis_->setWellName(name.trimmed().isEmpty() ? QStringLiteral("текущие данные") : name);
}

// Calculates first, as if Raschet had been pressed, since the report needs a verdict; a refusal
// has been shown by the time the function returns early. makeAppendix is called only after that
// test, and when it gives an empty function the report still opens, without an appendix.
void TMainForm::reportWithAppendix(const std::function<ReportAppendix()>& makeAppendix)
{
    RaschetClick();
    // The report menu item is on exactly while a verdict is shown.
    if (!menu_->Otchet->isEnabled() || !FormOtchet)
        return;
    if (ReportAppendix appendix = makeAppendix())
        FormOtchet->addToNextReport(std::move(appendix));
    FormOtchet->exec();
}

void TMainForm::analysisToReport()
{
    reportWithAppendix([this]() -> ReportAppendix {
        // Both values are copied into the returned function, so the appendix keeps the answers as
        // of this click even if the analysis window computes again before the report is built.
        const design::DesignAnalysis answers = analysis_->analysis();
        const double density = analysis_->ballastDensity();
        return [answers, density](QTextDocument& document) {
            reportappendix::appendDesignAppendix(document, answers, density);
        };
    });
}

void TMainForm::ShemaClick()
{
    // The plan lives outside the lambda because inputsAccepted gets only its check, while the
    // scroll bar and the drawn height are needed afterwards.
    scheme::SchemePlan plan;
    const bool accepted = inputsAccepted([this, &plan] {
        plan = scheme::drawSchemeFromInputs(drawingImage(), flotationCase_, inputTexts(),
                                            drawingStyle(), drawing_);
        return plan.check;
    });
    if (!accepted)
        return;
    // The surface takes the image's new size first, so that the scroll box
    // sees how tall the drawing is when its scroll bar is set.
    refreshDrawing();
    setDrawingScrollBarShown(plan.verticalScrollBar);
    ScrollBox1->setDrawnHeight(plan.drawnHeight);
    ScrollBox1->setAccessibleDescription(
        QString::fromStdString(scheme::describeScheme(flotationCase_)));
    // The drawing now matches the inputs, so its button gives way to the one that sends it to the
    // report; ClearResult swaps them back.
    Shema->hide();
    schemeToReport_->show();
    schemeToReport_->raise();
}

void TMainForm::schemeToReport()
{
    // Draws the picture anew from the current texts, so the report's copy doesn't depend on the
    // image in RisKol. A plan that isn't accepted gives an empty function, and the report opens
    // without the drawing. Image and text are captured by value, since the locals are gone when
    // the appendix is written.
    reportWithAppendix([this]() -> ReportAppendix {
        // The drawing shown, as the report's paper shows it.
        const scheme::SchemePicture picture =
            scheme::drawReportSchemePicture(inputTexts(), drawingStyle());
        if (!picture.plan.accepted())
            return {};
        const QString description =
            QString::fromStdString(picture.description) + QStringLiteral(".");
        return [image = picture.image, description](QTextDocument& document) {
            reportappendix::appendSchemeAppendix(document, image, description);
        };
    });
}

void TMainForm::ButOtchClick()
{
    if (FormOtchet)
        FormOtchet->exec();
}

void TMainForm::OtchetClick() { ButOtchClick(); }

void TMainForm::N2Click()
{
    // A missing document leaves everything as it was.
    const QString path = datafiles::find(kTheoryDocument);
    if (path.isEmpty())
        return;
    if (chmViewerPresent_()) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
        return;
    }
    // Without a viewer, opening the file would do nothing at all: say so,
    // and offer the same pages in the browser where they are installed.
    const QString noViewer =
        QStringLiteral("Для справки «%1» нужна программа просмотра файлов CHM, например %2.")
            .arg(kTheoryDocument, helpviewer::suggestedChmViewer());
    const QString pages = datafiles::find(kTheoryPages);
    if (pages.isEmpty()) {
        messageBoxes_.information(this, noViewer);
        return;
    }
    const QString offer = noViewer + QStringLiteral("\n\nОткрыть страницы справки в браузере?");
    if (messageBoxes_.questionYesNo(this, offer) == ui::Answer::Yes)
        QDesktopServices::openUrl(QUrl::fromLocalFile(pages));
}

void TMainForm::setChmViewerCheck(std::function<bool()> check)
{
    chmViewerPresent_ = std::move(check);
}

void TMainForm::N3Click()
{
    if (OProge)
        OProge->exec();
}

void TMainForm::ExitClick()
{
    // A modified list asks its own question, which then stands for the
    // question about leaving: one question, never two.
    if (wellLists_->hasUnsavedList()) {
        if (!wellLists_->mayDropList())
            return;
    } else if (messageBoxes_.questionYesNo(this, kExitQuestion) != ui::Answer::Yes) {
        return;
    }
    // Set before close(), because closeEvent runs inside that call and would otherwise ask about
    // the list a second time. If the window stays open, the flag is dropped so that the next
    // attempt asks again.
    leaveAnswered_ = true;
    if (!close())
        leaveAnswered_ = false;
}

void TMainForm::TipGruntaChange(std::optional<int> chosenItem)
{
    // An empty chosenItem doesn't equal Sand, so it leads to free entry. The table is changed
    // before ClearResult, so that the list and the analysis window, told at its end, read the new
    // values.
    soilColourFactor = soil_->applySoilType(chosenItem == SoilTable::Sand);
    ClearResult();
}

void TMainForm::DkolChange(std::optional<int> chosenItem)
{
    well_->applyDiameter(well_->diameterItem(chosenItem));
    ClearResult();
}

void TMainForm::ParamGruntEnter() { ClearResult(); }

void TMainForm::HarakKolEnter() { ClearResult(); }

void TMainForm::HkolChange() { ClearResult(); }

void TMainForm::UGVChange() { ClearResult(); }

void TMainForm::Dop_mChange() { ClearResult(); }

void TMainForm::CheckDopMClick()
{
    PanelParam->showExtraMass(PanelParam->CheckDopM->isChecked());
    ClearResult();
}

void TMainForm::closeEvent(QCloseEvent* event)
{
    // The flag is tested first, so mayDropList and its question are skipped once ExitClick has the
    // answer. It is cleared after use, so that a window shown and closed again asks anew.
    if (!leaveAnswered_ && !wellLists_->mayDropList()) {
        event->ignore();
        return;
    }
    leaveAnswered_ = false;
    QMainWindow::closeEvent(event);
}

// The soil and diameter choices are applied before their values, since entering the free soil
// state empties the grid. Meanwhile the controls' signals still run ClearResult and followInputs,
// with only part of the inputs replaced; loadingInputs() lets the code they reach tell these
// changes from the user's own.
void TMainForm::loadInputs(const welltable::RowInputs& inputs)
{
    loadingInputs_ = true;
    const bool sand = inputs.soilTypeText == calc::presets::kSand;
    soil_->TipGrunta->setCurrentIndex(sand ? SoilTable::Sand : SoilTable::FreeEntry);
    // Called directly, so that the state is entered even when the box already showed this item and
    // its index didn't change.
    soilColourFactor = soil_->applySoilType(sand);
    // Sand keeps its fixed values, so the soil texts passed in are ignored. Otherwise grid row 1
    // takes soil[0] and row 6 takes soil[5].
    if (!sand) {
        for (int row = 1; row <= SoilTable::kParameters; ++row)
            soil_->ParamGrunt->setText(row, InputGrid::kValueColumn,
                                       QString::fromStdString(inputs.texts.soil[row - 1]));
    }
    // findText gives -1 for a text that isn't in the box; such a diameter becomes free entry, with
    // its characteristics taken from the texts. For another listed diameter, applyDiameter alone
    // sets the table and texts.well isn't used.
    const int item = well_->Dkol->findText(QString::fromStdString(inputs.diameterText));
    const int diameter = item >= 0 ? item : WellTable::kFreeEntryItem;
    well_->Dkol->setCurrentIndex(diameter);
    well_->applyDiameter(diameter);
    if (diameter == WellTable::kFreeEntryItem) {
        for (int row = 1; row <= WellTable::kCharacteristics; ++row)
            well_->HarakKol->setText(row, InputGrid::kValueColumn,
                                     QString::fromStdString(inputs.texts.well[row - 1]));
    }
    PanelParam->Hkol->setText(QString::fromStdString(inputs.texts.wellHeight));
    PanelParam->UGV->setText(QString::fromStdString(inputs.texts.waterLevel));
    PanelParam->Dop_m->setText(QString::fromStdString(inputs.texts.extraMass));
    PanelParam->CheckDopM->setChecked(inputs.texts.extraMassOn);
    // toggled is emitted only when the check box really changes, so showExtraMass is called here
    // for the unchanged case too.
    PanelParam->showExtraMass(inputs.texts.extraMassOn);
    // Lowered before the last ClearResult, so that the list and an open analysis window get one
    // call with the complete inputs outside the loading state.
    loadingInputs_ = false;
    ClearResult();
}

void TMainForm::showListPanel(WellListPanel& panel) { listWidth_->showPanel(panel); }

QString TMainForm::soilTypeText() const { return soil_->TipGrunta->currentText(); }

QString TMainForm::diameterText() const { return well_->Dkol->currentText(); }

void TMainForm::showListTitle()
{
    const QString list = wellLists_->listTitle();
    setWindowTitle(list.isEmpty() ? kCaption : kCaption + QStringLiteral(" — ") + list);
    nameAnalysedWell();  // another row, or the row renamed
}
