#include "app/AnalysisWindow.h"

#include "app/StabilityChartView.h"
#include "calc/CalcErrors.h"
#include "calc/NumberText.h"
#include "design/DesignSentences.h"
#include "design/DesignTexts.h"
#include "ui/EnterPressesButton.h"
#include "ui/ScreenFit.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include <utility>

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

QLabel* answerLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

const QStringList kSensitivityColumns{
    QStringLiteral("Параметр"), QStringLiteral("Уменьшен до"), QStringLiteral("nвс"),
    QStringLiteral("Условие"),  QStringLiteral("Увеличен до"), QStringLiteral("nвс"),
    QStringLiteral("Условие")};

}  // namespace

AnalysisWindow::AnalysisWindow(InputsSource inputs, QWidget* parent)
    : QDialog(parent), inputs_(std::move(inputs))
{
    setObjectName(QStringLiteral("Analiz"));
    setWindowTitle(QStringLiteral("Анализ устойчивости"));
    setModal(false);

    auto* layout = new QVBoxLayout(this);
    massLabel = answerLabel(this, "massLabel");
    layout->addWidget(massLabel);

    auto* ballastRow = new QHBoxLayout;
    auto* densityCaption = new QLabel(QStringLiteral("Плотность бетона пригруза ρб, кг/м³:"), this);
    densityEdit = new QLineEdit(calc::GeneralNumberText(design::kConcreteDensity).c_str(), this);
    densityEdit->setObjectName(QStringLiteral("densityEdit"));
    densityEdit->setMaximumWidth(80);
    densityEdit->setAccessibleName(QStringLiteral("Плотность бетона пригруза"));
    densityCaption->setBuddy(densityEdit);
    ballastRow->addWidget(densityCaption);
    ballastRow->addWidget(densityEdit);
    ballastRow->addStretch();
    layout->addLayout(ballastRow);
    concreteLabel = answerLabel(this, "concreteLabel");
    layout->addWidget(concreteLabel);
    levelLabel = answerLabel(this, "levelLabel");
    layout->addWidget(levelLabel);

    chartView = new StabilityChartView(this);
    layout->addWidget(chartView, 1);

    auto* tableCaption = new QLabel(text(design::sensitivityHeading()), this);
    tableCaption->setWordWrap(true);
    layout->addWidget(tableCaption);
    sensitivityTable = new QTableWidget(0, static_cast<int>(kSensitivityColumns.size()), this);
    sensitivityTable->setObjectName(QStringLiteral("sensitivityTable"));
    sensitivityTable->setAccessibleName(QStringLiteral("Чувствительность"));
    sensitivityTable->setHorizontalHeaderLabels(kSensitivityColumns);
    sensitivityTable->verticalHeader()->hide();
    sensitivityTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A table to read: Tab goes on to the buttons, the arrows move in it.
    sensitivityTable->setTabKeyNavigation(false);
    sensitivityTable->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    sensitivityTable->horizontalHeader()->setStretchLastSection(true);
    // All seven rows in sight where the screen has room; on a short one the
    // chart and the table give up height and the table scrolls.
    sensitivityTable->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    tableCaption->setBuddy(sensitivityTable);
    layout->addWidget(sensitivityTable);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    toReportButton = new QPushButton(QStringLiteral("В отчет"), this);
    toReportButton->setObjectName(QStringLiteral("toReportButton"));
    auto* closeButton = new QPushButton(QStringLiteral("Закрыть"), this);
    closeButton->setObjectName(QStringLiteral("closeButton"));
    for (QPushButton* button : {toReportButton, closeButton}) {
        button->setAutoDefault(false);
        ui::pressOnEnter(*button);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);

    connect(densityEdit, &QLineEdit::textEdited, this, &AnalysisWindow::densityEdited);
    connect(toReportButton, &QPushButton::clicked, this, &AnalysisWindow::appendixRequested);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::close);
    resize(720, 860);
    ui::fitToScreenWhenShown(*this);
}

void AnalysisWindow::recompute()
{
    design::DesignOptions options;
    options.ballastDensity = ballastDensity_;
    analysis_ = design::analyseDesign(inputs_ ? inputs_() : calc::InputTexts{}, options);
    showAnswers();
}

void AnalysisWindow::setWellName(const QString& name)
{
    setWindowTitle(QStringLiteral("Анализ устойчивости — ") + name);
}

void AnalysisWindow::densityEdited()
{
    try {
        const double density = calc::parseNumber(densityEdit->text().toStdString());
        if (design::ballastDensityAccepted(density)) {
            ballastDensity_ = density;
            recompute();
            return;
        }
    } catch (const calc::ConversionError&) {
    }
    concreteLabel->setText(QStringLiteral("Плотность пригруза должна быть числом ") +
                           text(design::ballastDensityRangeText()) + QStringLiteral("."));
}

void AnalysisWindow::showAnswers()
{
    massLabel->setText(text(design::requiredMassSentence(analysis_.mass)));
    concreteLabel->setText(text(design::concreteBallastSentence(analysis_.mass, ballastDensity_)));
    QString level = text(design::criticalLevelSentence(analysis_.level));
    if (!analysis_.accepted)
        level += QStringLiteral(" ") + text(analysis_.refusal);
    levelLabel->setText(level);
    chartView->showChart(analysis_.chart, analysis_.level);
    showSensitivity();
    toReportButton->setEnabled(analysis_.accepted);
}

void AnalysisWindow::showSensitivity()
{
    sensitivityTable->setRowCount(static_cast<int>(analysis_.sensitivity.size()));
    int row = 0;
    for (const design::SensitivityRow& answer : analysis_.sensitivity) {
        const auto factor = [](const design::SensitivityCase& moved) {
            return moved.computed ? text(design::sensitivityFactorText(moved)) : QStringLiteral("—");
        };
        const QStringList cells{
            QString::fromUtf8(design::sensitiveInputSymbol(answer.input).data(),
                              static_cast<qsizetype>(design::sensitiveInputSymbol(answer.input).size())),
            text(design::sensitiveValueText(answer.input, answer.minus.value)),
            factor(answer.minus),
            text(design::sensitivityVerdictText(answer.minus)),
            text(design::sensitiveValueText(answer.input, answer.plus.value)),
            factor(answer.plus),
            text(design::sensitivityVerdictText(answer.plus))};
        for (int column = 0; column < cells.size(); ++column) {
            auto* item = new QTableWidgetItem(cells[column]);
            const bool failing = (column <= 3 && column >= 1 && !answer.minus.verdict.met) ||
                                 (column >= 4 && !answer.plus.verdict.met);
            if (failing)
                item->setForeground(QColor(0xC0, 0, 0));
            sensitivityTable->setItem(row, column, item);
        }
        ++row;
    }
}
