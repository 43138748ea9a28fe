#include "app/TMainForm.h"

#include "app/ComboChange.h"
#include "app/DrawingReportButton.h"
#include "app/ImageSurface.h"
#include "app/ListDialogs.h"
#include "app/MainMenu.h"
#include "app/ParameterPanel.h"
#include "app/PictureButton.h"
#include "app/Pictures.h"
#include "app/SoilTable.h"
#include "app/AnalysisWindow.h"
#include "app/TOProge.h"
#include "app/VerdictPanel.h"
#include "app/WellListPanel.h"
#include "app/WellTable.h"
#include "app/WindowFonts.h"
#include "calc/CalcErrors.h"
#include "calc/Calculation.h"
#include "calc/Presets.h"
#include "cli/BatchOptions.h"
#include "cli/LineReportFile.h"
#include "lists/ListFiles.h"
#include "platform/DataFiles.h"
#include "platform/HelpViewer.h"
#include "report/appendix/DesignAppendix.h"
#include "report/appendix/SchemeAppendix.h"
#include "report/editor/TFormOtchet.h"
#include "report/filling/ReportBuild.h"
#include "report/line/LineReport.h"
#include "scheme/SchemeCommand.h"
#include "scheme/SchemeDescription.h"
#include "scheme/SchemePicture.h"
#include "spreadsheet/WorkbookReader.h"
#include "ui/HandlerGuard.h"
#include "ui/MessageBoxes.h"
#include "ui/ProgramSettings.h"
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
#include <QScrollBar>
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
const QString kRecentListsKey = QStringLiteral("wellLists/recent");
// Problems of a list shown at once; the rest are counted.
constexpr int kProblemsShown = 10;

// A path as the file calls of the list take it.
std::string filePath(const QString& path) { return path.toStdString(); }

// Sizes in pixels at 96 dpi.
constexpr QPoint kFirstPosition{251, 162};
constexpr int kClientWidth = 830;
constexpr int kClientHeight = 716;
constexpr int kDrawingWidth = 398;
constexpr QSize kDrawingSize{489, 1000};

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
      chmViewerPresent_(&helpviewer::chmViewerPresent),
      systemListDialogs_(std::make_unique<QtListDialogs>()),
      listDialogs_(systemListDialogs_.get())
{
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(kCaption);
    setFont(fonts::windowFont());

    menu_ = std::make_unique<MainMenu>(menuBar());
    // The menu keeps the desktop's own font, as menus do.
    menuBar()->setFont(QApplication::font(menuBar()));
    menu_->Help->setFont(QApplication::font(menu_->Help));
    menu_->File->setFont(QApplication::font(menu_->File));

    auto* client = new QWidget(this);
    auto* split = new QHBoxLayout(client);
    split->setContentsMargins(0, 0, 0, 0);
    split->setSpacing(0);
    Panel1 = new QFrame(client);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameStyle(QFrame::Panel | QFrame::Raised);
    split->addWidget(Panel1, 1);

    ScrollBox1 = new QScrollArea(client);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setFixedWidth(kDrawingWidth);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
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

    buildPanel1();
    connectHandlers();
    setKeyboardOrder();

    resize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    move(kFirstPosition);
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

void TMainForm::connectHandlers()
{
    connect(Raschet, &QToolButton::clicked, this, [this] { handle(&TMainForm::RaschetClick); });
    connect(Shema, &QToolButton::clicked, this, [this] { handle(&TMainForm::ShemaClick); });
    connect(ButOtch, &QToolButton::clicked, this, [this] { handle(&TMainForm::ButOtchClick); });
    connect(schemeToReport_, &QToolButton::clicked, this,
            [this] { handle(&TMainForm::schemeToReport); });
    connect(menu_->OpenList, &QAction::triggered, this, [this] { handle(&TMainForm::OpenListClick); });
    connect(menu_->SaveList, &QAction::triggered, this, [this] { handle(&TMainForm::SaveListClick); });
    connect(menu_->SaveListAs, &QAction::triggered, this,
            [this] { handle(&TMainForm::SaveListAsClick); });
    connect(menu_->ExportResults, &QAction::triggered, this,
            [this] { handle(&TMainForm::ExportResultsClick); });
    connect(menu_->LineReport, &QAction::triggered, this,
            [this] { handle(&TMainForm::LineReportClick); });
    connect(menu_->File, &QMenu::aboutToShow, this, &TMainForm::fillRecentLists);
    connect(menu_->Otchet, &QAction::triggered, this, [this] { handle(&TMainForm::OtchetClick); });
    connect(menu_->N2, &QAction::triggered, this, [this] { handle(&TMainForm::N2Click); });
    connect(menu_->Analiz, &QAction::triggered, this, [this] { handle(&TMainForm::AnalizClick); });
    for (InputGrid* grid : {soil_->ParamGrunt, well_->HarakKol})
        connect(grid, &QTableWidget::cellChanged, this, [this] { handle(&TMainForm::followInputs); });
    connect(menu_->N3, &QAction::triggered, this, [this] { handle(&TMainForm::N3Click); });
    connect(menu_->Exit, &QAction::triggered, this, [this] { handle(&TMainForm::ExitClick); });

    onUserChange(soil_->TipGrunta, this,
                 [this](std::optional<int> chosen) { TipGruntaChange(chosen); });
    onUserChange(well_->Dkol, this, [this](std::optional<int> chosen) { DkolChange(chosen); });
    connect(soil_->ParamGrunt, &InputGrid::entered, this, &TMainForm::ParamGruntEnter);
    connect(well_->HarakKol, &InputGrid::entered, this, &TMainForm::HarakKolEnter);
    connect(PanelParam->Hkol, &QLineEdit::textChanged, this, &TMainForm::HkolChange);
    connect(PanelParam->UGV, &QLineEdit::textChanged, this, &TMainForm::UGVChange);
    connect(PanelParam->Dop_m, &QLineEdit::textChanged, this, &TMainForm::Dop_mChange);
    connect(PanelParam->CheckDopM, &QCheckBox::toggled, this, &TMainForm::CheckDopMClick);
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
    if (!activated_) {
        activated_ = true;
        FormActivate();
    }
}

void TMainForm::FormActivate()
{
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
    inputs.soilTypeText = soil_->TipGrunta->currentText();
    inputs.diameterText = well_->Dkol->currentText();
    inputs.extraMassOn = PanelParam->CheckDopM->isChecked();
    return inputs;
}

QImage& TMainForm::drawingImage() { return RisKol->image(); }

void TMainForm::refreshDrawing() { RisKol->showImage(); }

void TMainForm::setDrawingScrollBarShown(bool shown)
{
    ScrollBox1->setVerticalScrollBarPolicy(shown ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Without the bar the user could not scroll back to a drawing's top.
    if (!shown)
        ScrollBox1->verticalScrollBar()->setValue(0);
}

scheme::SchemeStyle TMainForm::drawingStyle() const
{
    return {buttonFaceColour(), soilColourFactor, RisKol->font()};
}

QColor TMainForm::buttonFaceColour() const { return palette().color(QPalette::Button); }

QToolButton* TMainForm::drawingButton() const { return Shema; }

bool TMainForm::inputsAccepted(const std::function<calc::InputCheckResult()>& readInputs)
{
    calc::InputCheckResult check;
    try {
        check = readInputs();
    } catch (const calc::InputConversionError& error) {
        messageBoxes_.error(this, QString::fromUtf8(calc::inputName(error.input())) +
                                      QStringLiteral(": ") + QString::fromUtf8(error.what()));
        goToInput(error.input());
        return false;
    }
    if (check.status == calc::kInputsAccepted)
        return true;
    messageBoxes_.information(this, QString::fromStdString(check.message));
    if (check.input)
        goToInput(*check.input);
    return false;
}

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
    Raschet->hide();
    menu_->Otchet->setEnabled(true);
}

void TMainForm::ClearResult()
{
    RezPanel->hideVerdict();
    RisKol->fill(buttonFaceColour());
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
    inputsToListRow();
    if (analysis_ && analysis_->isVisible())
        analysis_->recompute();
}

void TMainForm::AnalizClick()
{
    calc::FlotationCase scratch;
    if (!inputsAccepted([this, &scratch] { return calc::runCalculation(scratch, inputTexts()); }))
        return;
    if (!analysis_) {
        analysis_ = new AnalysisWindow([this] { return inputTexts(); }, this);
        connect(analysis_, &AnalysisWindow::appendixRequested, this,
                [this] { handle(&TMainForm::analysisToReport); });
    }
    analysis_->recompute();
    analysis_->show();
    analysis_->raise();
    analysis_->activateWindow();
}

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
        const design::DesignAnalysis answers = analysis_->analysis();
        const double density = analysis_->ballastDensity();
        return [answers, density](QTextDocument& document) {
            reportappendix::appendDesignAppendix(document, answers, density);
        };
    });
}

void TMainForm::ShemaClick()
{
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
    ScrollBox1->setAccessibleDescription(
        QString::fromStdString(scheme::describeScheme(flotationCase_)));
    Shema->hide();
    schemeToReport_->show();
    schemeToReport_->raise();
}

void TMainForm::schemeToReport()
{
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
    if (messageBoxes_.questionYesNo(this, kExitQuestion) == ui::Answer::Yes)
        close();
}

void TMainForm::TipGruntaChange(std::optional<int> chosenItem)
{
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
    if (!listMayBeLost()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TMainForm::loadInputs(const cli::RowInputs& inputs)
{
    loadingRow_ = true;
    const bool sand = inputs.soilTypeText == calc::presets::kSand;
    soil_->TipGrunta->setCurrentIndex(sand ? SoilTable::Sand : SoilTable::FreeEntry);
    soilColourFactor = soil_->applySoilType(sand);
    if (!sand) {
        for (int row = 1; row <= SoilTable::kParameters; ++row)
            soil_->ParamGrunt->setText(row, InputGrid::kValueColumn,
                                       QString::fromStdString(inputs.texts.soil[row - 1]));
    }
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
    PanelParam->showExtraMass(inputs.texts.extraMassOn);
    loadingRow_ = false;
    ClearResult();
}

void TMainForm::listRowChosen(int row)
{
    rowLoaded_ = false;
    cli::RowInputs inputs;
    const std::optional<std::string> problem =
        lists::windowInputs(wellList_->list().row(static_cast<size_t>(row)), row + 2, inputs);
    wellList_->showRowProblem(problem ? QString::fromStdString(*problem) : QString());
    if (problem)
        return;
    loadInputs(inputs);
    rowLoaded_ = true;
}

void TMainForm::inputsToListRow()
{
    if (loadingRow_ || !rowLoaded_ || !wellList_ || wellList_->currentRow() < 0)
        return;
    wellList_->setCurrentRow(lists::rowFromWindow(
        "", inputTexts(), soil_->TipGrunta->currentText().toStdString(),
        well_->Dkol->currentText().toStdString()));
}

bool TMainForm::listMayBeLost()
{
    if (!wellList_ || !wellList_->list().modified())
        return true;
    const QString name = listPath_.isEmpty() ? QStringLiteral("Новый список")
                                             : QFileInfo(listPath_).fileName();
    switch (messageBoxes_.questionYesNoCancel(
        this, QStringLiteral("Список колодцев «%1» изменен. Сохранить изменения?").arg(name))) {
    case ui::Answer::Yes: return saveList(false);
    case ui::Answer::No: return true;
    case ui::Answer::Cancel: return false;
    }
    return false;
}

bool TMainForm::openList(const QString& path)
{
    if (!listMayBeLost())
        return false;
    const bool workbook = cli::isWorkbookPath(filePath(path));
    lists::ListReading reading;
    try {
        std::string sheet;
        if (workbook) {
            const std::optional<QString> chosen = chooseListSheet(path);
            if (!chosen)
                return false;
            sheet = chosen->toStdString();
        }
        reading = lists::readList(filePath(path), sheet);
    } catch (const std::exception& e) {
        messageBoxes_.error(this, QString::fromStdString(e.what()));
        return false;
    }
    if (!wellList_) {
        wellList_ = new WellListPanel(this);
        connect(wellList_, &WellListPanel::rowChosen, this, &TMainForm::listRowChosen);
        connect(wellList_, &WellListPanel::listChanged, this, &TMainForm::showListState);
        // The window grows by the panel, so its own controls keep their
        // places and sizes.
        const int grow =
            WellListPanel::kWidth + style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent);
        addDockWidget(Qt::RightDockWidgetArea, wellList_);
        resize(width() + grow, height());
    }
    listPath_ = path;
    // A workbook may hold more than the list (other sheets, formatting):
    // saving never writes over it without the user naming the file.
    listSavesAs_ = workbook;
    rowLoaded_ = false;
    wellList_->setList(std::move(reading.list));
    wellList_->show();
    wellList_->table()->setFocus(Qt::OtherFocusReason);
    rememberList(path);
    showListState();
    if (!reading.problems.empty()) {
        QStringList lines;
        for (size_t i = 0; i < reading.problems.size() && i < kProblemsShown; ++i)
            lines << QString::fromStdString(reading.problems[i]);
        if (reading.problems.size() > kProblemsShown)
            lines << QStringLiteral("… и еще %1").arg(reading.problems.size() - kProblemsShown);
        messageBoxes_.information(
            this, QStringLiteral("Не все строки списка можно рассчитать; они выделены красным:\n\n") +
                      lines.join(QLatin1Char('\n')));
    }
    return true;
}

std::optional<QString> TMainForm::chooseListSheet(const QString& book)
{
    const std::vector<std::string> names = spreadsheet::workbookSheetNames(filePath(book));
    if (names.size() < 2)
        return QString();  // the first sheet
    QStringList sheets;
    for (const std::string& name : names)
        sheets << QString::fromStdString(name);
    return listDialogs_->chooseSheet(this, book, sheets);
}

void TMainForm::OpenListClick()
{
    const std::optional<QString> path = listDialogs_->chooseListToOpen(this, listPath_);
    if (path)
        openList(*path);
}

bool TMainForm::saveList(bool chooseName)
{
    QString path = listPath_;
    if (listSavesAs_) {
        const QFileInfo workbook(listPath_);
        path = workbook.dir().filePath(workbook.completeBaseName() + QStringLiteral(".csv"));
    }
    if (chooseName || listSavesAs_ || path.isEmpty()) {
        const std::optional<QString> chosen = listDialogs_->chooseListToSave(this, path);
        if (!chosen)
            return false;
        path = *chosen;
    }
    try {
        lists::writeList(wellList_->list(), filePath(path));
    } catch (const std::exception& e) {
        messageBoxes_.error(this, QString::fromStdString(e.what()));
        return false;
    }
    wellList_->list().setModified(false);
    listPath_ = path;
    listSavesAs_ = false;
    rememberList(path);
    showListState();
    return true;
}

void TMainForm::SaveListClick()
{
    if (wellList_)
        saveList(false);
}

void TMainForm::SaveListAsClick()
{
    if (wellList_)
        saveList(true);
}

void TMainForm::ExportResultsClick()
{
    if (!wellList_)
        return;
    const QFileInfo list(listPath_);
    const QString suggested =
        list.dir().filePath(list.completeBaseName() + QStringLiteral("-результаты.xlsx"));
    const std::optional<QString> path = listDialogs_->chooseResultsFile(this, suggested);
    if (!path)
        return;
    const ui::WaitCursor busy;
    lists::writeResults(wellList_->list(), filePath(*path));
}

void TMainForm::LineReportClick()
{
    if (!wellList_ || !FormOtchet)
        return;
    const lists::WellList list = wellList_->list();
    const QString source = QFileInfo(listPath_).fileName();
    FormOtchet->buildNextReportWith([list, source](QTextDocument& document) {
        const ui::WaitCursor busy;
        linereport::buildLineReport(document, cli::lineReportContents(list, source),
                                    reportdoc::findReportTemplate());
    });
    FormOtchet->exec();
}

void TMainForm::showListState()
{
    const bool open = wellList_ != nullptr;
    for (QAction* command :
         {menu_->SaveList, menu_->SaveListAs, menu_->ExportResults, menu_->LineReport})
        command->setEnabled(open);
    if (!open)
        return;
    const QString name = QFileInfo(listPath_).fileName();
    setWindowTitle(kCaption + QStringLiteral(" — ") + name +
                   (wellList_->list().modified() ? QStringLiteral(" *") : QString()));
}

QStringList TMainForm::recentLists() const
{
    return ui::programSettings().value(kRecentListsKey).toStringList();
}

void TMainForm::rememberList(const QString& path)
{
    QStringList recent = recentLists();
    const QString absolute = QFileInfo(path).absoluteFilePath();
    recent.removeAll(absolute);
    recent.prepend(absolute);
    while (recent.size() > kRecentLists)
        recent.removeLast();
    ui::programSettings().setValue(kRecentListsKey, recent);
}

void TMainForm::fillRecentLists()
{
    QMenu* file = menu_->File;
    const QList<QAction*> actions = file->actions();
    for (qsizetype i = actions.indexOf(menu_->recentSeparator) + 1; i < actions.size(); ++i) {
        file->removeAction(actions[i]);
        actions[i]->deleteLater();
    }
    const QStringList recent = recentLists();
    menu_->recentSeparator->setVisible(!recent.isEmpty());
    for (qsizetype i = 0; i < recent.size(); ++i) {
        const QString path = recent[i];
        QAction* item = file->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(path));
        item->setObjectName(QStringLiteral("RecentList%1").arg(i + 1));
        connect(item, &QAction::triggered, this, [this, path] {
            ui::runHandler(messageBoxes_, this, [this, &path] { openList(path); });
        });
    }
}
