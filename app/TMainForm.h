#pragma once

#include "calc/FlotationCase.h"
#include "calc/InputCheck.h"
#include "calc/InputTexts.h"
#include "report/filling/ReportInputs.h"
#include "scheme/DrawingState.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

class AnalysisWindow;
class DrawingPane;
class ListDockWidth;
class WellListPanel;
class QCloseEvent;
class WellListCommands;
class ImageSurface;
class ParameterPanel;
class PictureButton;
class QFrame;
class QScrollArea;
class QTextDocument;
class QToolButton;
class SoilTable;
class VerdictPanel;
class WellTable;
struct MainMenu;

namespace welltable {
struct RowInputs;
}

namespace scheme {
struct SchemeStyle;
}

namespace ui {
class MessageBoxes;
}

// The main window: the soil and well tables, the well height, water level and
// additional mass, the calculate, report and drawing buttons, the result
// panel, and on the right the drawing of the well. It owns the record of the
// calculation. Every change of an input, and the focus entering either grid,
// takes the verdict away again (ClearResult), so that a verdict is only ever
// shown for the inputs it was computed from.
class TMainForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TMainForm(ui::MessageBoxes& messageBoxes, QWidget* parent = nullptr);
    ~TMainForm() override;

    // The record of the last calculation; all zero until the first one.
    calc::FlotationCase& flotationCase() { return flotationCase_; }
    const calc::FlotationCase& flotationCase() const { return flotationCase_; }

    // The input texts as the tables and edits hold them now.
    calc::InputTexts inputTexts() const;

    // What the report window reads when it builds the report.
    ReportInputs reportInputs() const;

    // The drawing surface `RisKol` in `ScrollBox1`, for the well drawing:
    // draw on the image (or replace it), then call refreshDrawing() to show it.
    QImage& drawingImage();
    void refreshDrawing();
    // A hidden scroll bar also scrolls the drawing back to its top.
    void setDrawingScrollBarShown(bool shown);
    // How «Теория» learns whether the desktop can show a CHM file; tests
    // stand in for the desktop.
    void setChmViewerCheck(std::function<bool()> check);

    // The colour a blank drawing is filled with: the system's button face.
    QColor buttonFaceColour() const;
    QToolButton* drawingButton() const;

    // The soil colour of the drawing: 0.04 for sand, 0.08 for other soil.
    float soilColourFactor = 0;
    // The origin and the well outline of the last drawing.
    const scheme::DrawingState& drawingState() const { return drawing_; }

    // Handlers, named after their control and event.
    void FormActivate();
    void RaschetClick();
    void ShowResult();
    void ClearResult();
    void ShemaClick();
    void ButOtchClick();
    void OtchetClick();
    void N2Click();
    // «Анализ»: the design answers for the inputs as they stand, in a window
    // that follows them; the same input check and messages as «Расчет ».
    void showAnalysis();
    // «В отчет» of that window: the calculation, then the report window with
    // the answers appended to the report.
    void analysisToReport();
    // «В отчет» over the drawing: the calculation, then the report window
    // with the well's drawing appended to the report.
    void schemeToReport();
    QToolButton* schemeToReportButton() const { return schemeToReport_; }
    AnalysisWindow* analysisWindow() const { return analysis_; }
    void N3Click();
    void ExitClick();
    void TipGruntaChange(std::optional<int> chosenItem);
    void DkolChange(std::optional<int> chosenItem);
    void ParamGruntEnter();
    void HarakKolEnter();
    void HkolChange();
    void UGVChange();
    void Dop_mChange();
    void CheckDopMClick();

    // The well list and its «Файл» commands (WellListCommands.h).
    WellListCommands& wellLists() const { return *wellLists_; }
    // Fills the soil type and diameter boxes, the grids, H, H0 and the
    // additional mass with `inputs` exactly as a user typing them would.
    void loadInputs(const welltable::RowInputs& inputs);
    // Docks the list panel «Колодцы» beside the window's own controls, or
    // shows it again: the window grows by the list where the screen has
    // room, and the drawing gives up width first (ListDockWidth.h).
    void showListPanel(WellListPanel& panel);
    // The inputs are being filled by loadInputs.
    bool loadingInputs() const { return loadingInputs_; }
    // The soil type and diameter boxes' texts.
    QString soilTypeText() const;
    QString diameterText() const;

protected:
    // The activation initialisation runs once, when the window is first shown.
    void showEvent(QShowEvent* event) override;
    // A modified list is saved, dropped or kept open as the user answers
    // (unless «Выход» asked already).
    void closeEvent(QCloseEvent* event) override;

private:
    void buildPanel1();
    void keepPanelPlaces();
    void connectHandlers();
    void setKeyboardOrder();
    // Runs a handler, showing whatever it throws in an error box.
    void handle(void (TMainForm::*handler)());
    // Runs a command's reading and checking of the inputs. A refusal, or a
    // text that is not a number, is shown in its box, naming the input, and
    // the focus goes to that input with its text selected. True when the
    // inputs were accepted.
    bool inputsAccepted(const std::function<calc::InputCheckResult()>& readInputs);
    void goToInput(calc::Input input);
    // The analysis window, when it is open, computes again for the inputs.
    void followInputs();
    // The caption, with the open list's name.
    void showListTitle();
    // The analysis window's title names the well: the list row whose inputs
    // the window holds, or «текущие данные».
    void nameAnalysedWell();
    // The drawing's background, soil colour and label font, from the window.
    scheme::SchemeStyle drawingStyle() const;
    // The calculation, then the report window with what `makeAppendix`
    // gives (none: nothing) appended to the report; nothing but the refusal
    // when the inputs are refused.
    using ReportAppendix = std::function<void(QTextDocument&)>;
    void reportWithAppendix(const std::function<ReportAppendix()>& makeAppendix);

    ui::MessageBoxes& messageBoxes_;
    calc::FlotationCase flotationCase_;
    scheme::DrawingState drawing_;
    bool activated_ = false;
    std::function<bool()> chmViewerPresent_;

    QFrame* Panel1 = nullptr;
    std::unique_ptr<SoilTable> soil_;
    std::unique_ptr<WellTable> well_;
    ParameterPanel* PanelParam = nullptr;
    PictureButton* Shema = nullptr;
    PictureButton* Raschet = nullptr;
    PictureButton* ButOtch = nullptr;
    VerdictPanel* RezPanel = nullptr;
    DrawingPane* ScrollBox1 = nullptr;
    ImageSurface* RisKol = nullptr;
    QToolButton* schemeToReport_ = nullptr;  // shown with a drawing
    std::unique_ptr<MainMenu> menu_;
    AnalysisWindow* analysis_ = nullptr;  // made on first use, owned as a child
    WellListCommands* wellLists_ = nullptr;
    ListDockWidth* listWidth_ = nullptr;
    bool loadingInputs_ = false;  // the inputs are being filled from a list's row
    // Leaving was asked for and answered: the window closes without asking
    // again.
    bool leaveAnswered_ = false;
};

// The one main window of the program, created first at start-up.
extern TMainForm* MainForm;
