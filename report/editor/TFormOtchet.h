#pragma once

#include "ReportInputs.h"

#include <QDialog>

#include <functional>
#include <utility>

// The report window. The main window shows it modally; each time it is opened
// it builds the report from the inputs that its source hands over.
class TFormOtchet : public QDialog {
    Q_OBJECT

public:
    using InputsSource = std::function<ReportInputs()>;

    explicit TFormOtchet(QWidget* parent = nullptr);

    // Where the report reads the record and the main window's choices from,
    // at build time. The report code never reaches into the main window.
    void setInputsSource(InputsSource source) { inputsSource_ = std::move(source); }
    ReportInputs currentInputs() const { return inputsSource_ ? inputsSource_() : ReportInputs{}; }

private:
    InputsSource inputsSource_;
};

// The one report window of the program, created at start-up.
extern TFormOtchet* FormOtchet;
