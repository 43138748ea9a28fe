#pragma once

#include "chart/ChartStyle.h"

#include "design/StabilityChart.h"

#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QSize>

class QPainter;

namespace chart {

// The required value the chart marks: the check asks n_вс > 1,5.
inline constexpr double kRequiredFactor = 1.5;
// The highest n_вс shown: 4 × 1,5. Near a vanishing denominator n_вс grows
// without bound, and a scale up to it would flatten the part that matters,
// where the curve crosses 1,5; higher values run along the top edge, dashed.
inline constexpr double kShownFactorCap = 6;
// The lowest top of the scale: 2 × 1,5, so that 1,5 never sits at the edge.
inline constexpr double kShownFactorFloor = 3;

// The chart's colours, for the tests as well.
inline constexpr QRgb kCurveColour = qRgb(0, 0, 160);
inline constexpr QRgb kRequiredColour = qRgb(255, 0, 0);
inline constexpr QRgb kPointColour = qRgb(0, 0, 0);
inline constexpr QRgb kOutweighedColour = qRgb(0xD8, 0xEE, 0xD0);

// The values the vertical axis spans before its ticks round it outward: 0,
// 1,5 and the plotted values, from kShownFactorFloor up to at most
// kShownFactorCap (and down to at most −kShownFactorCap).
//
// Plotted are the computed points whose denominator is positive. Where it is
// not (outweighed), n_вс is negative or meaningless and the check holds
// whatever it says: those levels get the shaded band instead of a curve.
struct FactorRange {
    double low = 0, high = kShownFactorFloor;
    bool clippedAbove = false, clippedBelow = false;
};
FactorRange factorRange(const design::StabilityChart& chart);

// Where the chart lies in the painter's coordinates: the plot rectangle and
// the ranges it maps, as paintStabilityChart lays them out.
struct ChartFrame {
    QRectF plot;
    double levelMax = 1;          // H0 at the right edge, m (0 at the left)
    double factorLow = 0, factorHigh = kShownFactorFloor;  // n_вс at bottom, top
    double factorStep = 0.5;      // between ticks
    double unit = 1;              // one 96-dpi pixel in painter units

    double xOf(double level) const;
    double yOf(double factor) const;
    QPointF at(double level, double factor) const { return {xOf(level), yOf(factor)}; }
};
ChartFrame stabilityChartFrame(QPainter& painter, const QRectF& area,
                               const design::StabilityChart& chart, const ChartStyle& style = {});

// Paints the chart of n_вс over the groundwater depth H0 into `area`: H0 from
// 0 (the ground surface, left) to H across, n_вс up; the required level 1,5
// as a red dashed line labelled "1,5"; the water zones (telescope, cone,
// cylinder) in a strip above the plot, with dotted lines at their borders;
// the shaded band "нет всплывающей силы сверх веса" where the denominator is
// ≤ 0; the curve, broken where a point errored, where the zone changes (the
// factor jumps there) and around the band; the entered level as a point with
// its n_вс. Ticks and numbers use the decimal comma. A chart without points
// (refused inputs) shows its frame and says so. Draws on any painter; the
// painter's state is restored.
void paintStabilityChart(QPainter& painter, const QRectF& area, const design::StabilityChart& chart,
                         const ChartStyle& style = {});

// The chart on an image of `size` device-independent pixels at
// `devicePixelRatio` (the image has size × ratio pixels), background filled;
// its resolution is set to 96 dpi × ratio, so it is shown and printed at the
// same size whatever the ratio. A null image when its memory cannot be had.
QImage renderStabilityChart(const design::StabilityChart& chart, QSize size,
                            qreal devicePixelRatio = 1, const ChartStyle& style = {});

// The size of the chart in a window and in the batch checker's pictures.
inline constexpr QSize kChartImageSize{600, 360};

}  // namespace chart
