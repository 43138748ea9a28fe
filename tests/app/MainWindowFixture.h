#pragma once

#include "app/InputGrid.h"
#include "app/Startup.h"
#include "app/TMainForm.h"
#include "report/editor/ScriptedEditorDialogs.h"
#include "ui/ScriptedMessageBoxes.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

// The program's four windows as start-up creates them, the main window shown
// and active, with scripted message boxes. Controls are found by their names.
class MainWindowTest : public ::testing::Test {
public:
    MainWindowTest();
    ~MainWindowTest() override;

    template <typename T = QWidget>
    T* control(const char* name) const
    {
        T* found = form().findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QAction* menuItem(const char* name) const;

    TMainForm& form() const { return windows_->mainForm(); }
    InputGrid* soilGrid() const { return control<InputGrid>("ParamGrunt"); }
    InputGrid* wellGrid() const { return control<InputGrid>("HarakKol"); }
    QComboBox* soilType() const { return control<QComboBox>("TipGrunta"); }
    QComboBox* diameter() const { return control<QComboBox>("Dkol"); }
    QLineEdit* edit(const char* name) const { return control<QLineEdit>(name); }

    // Column `column` of rows 1 to n of a grid.
    static QStringList column(const InputGrid* grid, int column);

    // User actions on the real widgets.
    void click(QWidget* widget);
    void clickCell(InputGrid* grid, int row, int column);
    void choose(QComboBox* box, int item);
    void calculate();
    void tick(bool ticked);
    // Chooses "произвольный" as the diameter and types the nine values.
    void enterFreeWell(const QStringList& values);
    // Moves the keyboard focus as the Tab key does, from `from`.
    void tabFrom(QWidget* from);

    // The input state: no verdict, "Расчет " offered, no report.
    bool inInputState() const;
    // The verdict state: a verdict shown, the report offered.
    bool inVerdictState() const;
    // The drawing is blank: all of it in the button-face colour.
    bool drawingIsBlank() const;
    // Exactly one message box was shown since the last boxes.clear(), of this
    // kind and with this text.
    void expectOneBox(ui::ScriptedMessageBoxes::Kind kind, const QString& text) const;

    ui::ScriptedMessageBoxes boxes;
    reporteditor::ScriptedEditorDialogs dialogs;

private:
    QTemporaryDir settingsFolder_;
    std::unique_ptr<startup::ProgramWindows> windows_;
};

// A temporary working folder holding the report template `reportTemplate`,
// where the program looks for it first; the working folder before it comes
// back when it goes.
class TemplateFolder {
public:
    explicit TemplateFolder(const QString& reportTemplate);
    ~TemplateFolder();
    TemplateFolder(const TemplateFolder&) = delete;
    TemplateFolder& operator=(const TemplateFolder&) = delete;

    QString filePath(const QString& name) const { return folder_.filePath(name); }

private:
    QTemporaryDir folder_;
    QString previous_;
};

// Inputs that a command refuses or fails on, and the one box it shows then:
// a row of a parameterised window test.
struct Refusal {
    const char* name;
    std::function<void(MainWindowTest&)> arrange;
    ui::ScriptedMessageBoxes::Kind kind;
    QString message;
};

// The test name of a row.
std::string refusalName(const ::testing::TestParamInfo<Refusal>& row);
