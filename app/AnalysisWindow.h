#pragma once

#include "calc/InputTexts.h"
#include "design/DesignAnalysis.h"

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class StabilityChartView;

// «Анализ устойчивости»: the design answers for the inputs as they stand in
// the main window — the additional mass that makes the check hold and the
// concrete ballast that gives it, the critical groundwater level, the chart
// of n_вс over H0 and the sensitivity table. It stays open beside the main
// window and follows its inputs (recompute()); «В отчет» asks for the
// answers to be appended to the report.
class AnalysisWindow : public QDialog {
    Q_OBJECT

public:
    using InputsSource = std::function<calc::InputTexts()>;

    explicit AnalysisWindow(InputsSource inputs, QWidget* parent = nullptr);

    // Analyses the inputs as they are now and shows the answers; refused
    // inputs show why, in the window, without a message box.
    void recompute();
    // The well the inputs are of, in the title: «Анализ устойчивости — К-3».
    void setWellName(const QString& name);

    const design::DesignAnalysis& analysis() const { return analysis_; }
    // ρб as typed, when it is a density the ballast can have (above the
    // water's); otherwise the last good one.
    double ballastDensity() const { return ballastDensity_; }

    QLabel* massLabel = nullptr;
    QLineEdit* densityEdit = nullptr;
    QLabel* concreteLabel = nullptr;
    QLabel* levelLabel = nullptr;
    StabilityChartView* chartView = nullptr;
    QTableWidget* sensitivityTable = nullptr;
    QPushButton* toReportButton = nullptr;

signals:
    void appendixRequested();

private:
    void densityEdited();
    void showAnswers();
    void showSensitivity();

    InputsSource inputs_;
    design::DesignAnalysis analysis_;
    double ballastDensity_ = design::kConcreteDensity;
};
