/*
 * Shows a stability chart as a widget: showChart keeps a copy and requests a repaint, and
 * paintEvent draws that copy into the widget's whole rectangle.
 */
#include "app/StabilityChartView.h"

#include "chart/ChartDescription.h"
#include "chart/StabilityChartPainter.h"

#include <QPainter>

StabilityChartView::StabilityChartView(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StabilityChart"));
    setAccessibleName(QStringLiteral("График nвс от глубины уровня грунтовых вод"));
    setMinimumSize(chart::kChartImageSize / 1.5);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void StabilityChartView::showChart(const design::StabilityChart& chart,
                                   const design::CriticalLevel& level)
{
    chart_ = chart;
    // The level is used for the words alone; painting gets only the chart, so the level isn't
    // stored.
    setAccessibleDescription(QString::fromStdString(chart::describeStabilityChart(chart, level)));
    update();
}

QSize StabilityChartView::sizeHint() const { return chart::kChartImageSize; }

void StabilityChartView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    chart::paintStabilityChart(painter, QRectF(rect()), chart_);
}
