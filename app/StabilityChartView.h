#pragma once

#include "design/CriticalLevel.h"
#include "design/StabilityChart.h"

#include <QWidget>

// The chart of n_вс over the groundwater depth in a window, painted by the
// same routine as the report's and the batch checker's pictures. Screen
// readers get the chart in words as its description.
class StabilityChartView : public QWidget {
public:
    explicit StabilityChartView(QWidget* parent = nullptr);

    void showChart(const design::StabilityChart& chart, const design::CriticalLevel& level);
    const design::StabilityChart& chart() const { return chart_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    design::StabilityChart chart_;
};
