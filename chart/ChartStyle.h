#pragma once

#include <QColor>
#include <QFont>

namespace chart {

// The labels' font when the caller gives none: the report's family (Arial,
// or Liberation Sans with the same metrics), sans serif otherwise, 12 px.
// A scalable face, since the chart also goes onto PDF pages.
QFont defaultChartFont();

// What the chart takes from its surroundings rather than from the well.
//
// Sizes are given for a screen of 96 dpi: a font in pixels and the lines
// are scaled by the device's logical dpi / 96, so that the chart keeps its
// look on a 1200-dpi PDF page; a font in points scales by itself.
struct ChartStyle {
    QColor background = Qt::white;
    QFont font = defaultChartFont();
    // Overrides the scaling of pixel sizes when above 0 (e.g. 1 for a
    // painter whose transformation already maps 96-dpi pixels).
    qreal scale = 0;
};

}  // namespace chart
