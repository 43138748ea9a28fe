// The chart painted on an image and probed where its parts must be: the
// required line, the entered point, the shaded band, the breaks of the curve.

#include "chart/StabilityChartPainter.h"
#include "tests/support/ImageProbes.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

using namespace chart;
using design::ChartPoint;
using design::StabilityChart;
using scheme::testing::countPixels;

namespace {

// A well 2 m high, telescope to 0,3 m, cone to 0,5 m; a point every
// centimetre with n_вс = 1 + H0 unless `change` says otherwise; entered
// H0 = 1 m.
StabilityChart chartOf(const std::function<void(ChartPoint&)>& change = {})
{
    StabilityChart chart;
    chart.wellHeight = 2;
    chart.telescopeBottom = 0.3f;
    chart.coneBottom = 0.5f;
    for (int cm = 0; cm < 200; ++cm) {
        ChartPoint p;
        p.waterLevel = static_cast<float>(cm / 100.0);
        p.stabilityFactor = 1 + p.waterLevel;
        p.waterZone = p.waterLevel <= 0.3f ? 1 : p.waterLevel <= 0.5f ? 2 : 3;
        if (change)
            change(p);
        p.met = p.outweighed || p.stabilityFactor > 1.5f;
        chart.points.push_back(p);
    }
    chart.current = chart.points[100];
    return chart;
}

const QSize kSize = kChartImageSize;

ChartFrame frameOf(const StabilityChart& chart)
{
    QImage scratch(kSize, QImage::Format_RGB32);
    QPainter painter(&scratch);
    return stabilityChartFrame(painter, QRectF(QPointF(0, 0), QSizeF(kSize)), chart);
}

// Pixels near the curve's colour, antialiased edges included.
int curvePixels(const QImage& image, const QRect& area)
{
    const QRect clipped = area & image.rect();
    int count = 0;
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        for (int x = clipped.left(); x <= clipped.right(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            count += qBlue(pixel) > 120 && qRed(pixel) < 110 && qGreen(pixel) < 110;
        }
    return count;
}

QRect column(const ChartFrame& f, double level)
{
    const int x = static_cast<int>(std::lround(f.xOf(level)));
    return QRect(QPoint(x, static_cast<int>(f.plot.top()) + 2),
                 QPoint(x, static_cast<int>(f.plot.bottom()) - 2));
}

TEST(StabilityChartPainter, RequiredLineLiesAtOneAndAHalfAtEveryPixelRatio)
{
    const StabilityChart chart = chartOf();
    const ChartFrame f = frameOf(chart);
    for (const qreal ratio : {1.0, 2.0}) {
        const QImage image = renderStabilityChart(chart, kSize, ratio);
        ASSERT_EQ(image.size(), kSize * ratio);
        auto redInRow = [&](double factor) {
            const int y = static_cast<int>(std::floor(f.yOf(factor) * ratio));
            int most = 0;
            for (int row = y - 1; row <= y + 1; ++row)
                most = std::max(most, countPixels(image,
                                                  QRect(static_cast<int>(f.plot.left() * ratio), row,
                                                        static_cast<int>(f.plot.width() * ratio), 1),
                                                  kRequiredColour));
            return most;
        };
        EXPECT_GT(redInRow(1.5), f.plot.width() * ratio * 0.4) << "ratio " << ratio;
        EXPECT_EQ(redInRow(1.0), 0) << "ratio " << ratio;
        EXPECT_EQ(redInRow(2.5), 0) << "ratio " << ratio;
    }
}

TEST(StabilityChartPainter, EnteredLevelIsAPointOnTheCurve)
{
    const StabilityChart chart = chartOf();
    const ChartFrame f = frameOf(chart);
    const QImage image = renderStabilityChart(chart, kSize);
    const QPointF point = f.at(1.0, 2.0);
    EXPECT_GE(countPixels(image, QRect(point.toPoint() - QPoint(1, 1), QSize(3, 3)), kPointColour), 9)
        << "the point's centre is " << scheme::testing::pixelAt(image, point.toPoint().x(),
                                                                point.toPoint().y());
    EXPECT_EQ(countPixels(image, QRect(f.at(0.2, 1.2).toPoint() - QPoint(1, 1), QSize(3, 3)),
                          kPointColour),
              0)
        << "elsewhere on the curve no point";
}

TEST(StabilityChartPainter, OutweighedLevelsAreAShadedBandWithoutCurve)
{
    const StabilityChart chart = chartOf([](ChartPoint& p) {
        if (p.waterLevel >= 1.5f) {
            p.outweighed = true;
            p.stabilityFactor = -40;
        }
    });
    const ChartFrame f = frameOf(chart);
    const QImage image = renderStabilityChart(chart, kSize);
    EXPECT_GT(countPixels(image, column(f, 1.75), kOutweighedColour), f.plot.height() / 2);
    EXPECT_EQ(countPixels(image, column(f, 1.2), kOutweighedColour), 0);
    EXPECT_EQ(curvePixels(image, column(f, 1.75)), 0) << "no curve in the band";
    EXPECT_EQ(f.factorLow, 0) << "the negative factors of the band leave the scale at 0";
}

TEST(StabilityChartPainter, CurveBreaksWhereItHasNoValuesOrJumps)
{
    struct Case {
        const char* name;
        std::function<void(ChartPoint&)> change;
        double gapFrom, gapTo;            // H0 where no line may run, m
        double jumpLow, jumpHigh;         // and n_вс between which it may not
    };
    const std::vector<Case> cases{
        {"errored points",
         [](ChartPoint& p) {
             if (p.waterLevel > 0.9f && p.waterLevel < 1.1f) {
                 p.errored = true;
                 p.stabilityFactor = 0;
             }
         },
         0.92, 1.08, 0, 3},
        {"zone border jump",
         [](ChartPoint& p) {
             p.waterZone = p.waterLevel <= 1.0f ? 1 : 2;
             p.stabilityFactor = p.waterZone == 1 ? 1.0f : 2.5f;
         },
         0.995, 1.015, 1.2, 2.3},
    };
    for (const Case& c : cases) {
        StabilityChart chart = chartOf(c.change);
        chart.current.errored = true;  // no point or label in the way
        const ChartFrame f = frameOf(chart);
        const QImage image = renderStabilityChart(chart, kSize);
        const QRect gap(QPoint(static_cast<int>(std::ceil(f.xOf(c.gapFrom))),
                               static_cast<int>(f.yOf(c.jumpHigh))),
                        QPoint(static_cast<int>(std::floor(f.xOf(c.gapTo))),
                               static_cast<int>(f.yOf(c.jumpLow))));
        EXPECT_EQ(curvePixels(image, gap), 0) << c.name;
        EXPECT_GT(curvePixels(image, column(f, 0.7)), 0) << c.name << ": the curve is drawn";
    }
}

TEST(StabilityChartPainter, ChartWithoutPointsDrawsNoCurve)
{
    StabilityChart refused;
    refused.wellHeight = 2;
    const QImage image = renderStabilityChart(refused, kSize);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(curvePixels(image, image.rect()), 0);
    EXPECT_EQ(countPixels(image, image.rect(), kPointColour) > 0, true) << "frame and texts";
}

TEST(FactorRange, SpansZeroRequiredValueAndDataUpToTheCap)
{
    struct Case {
        const char* name;
        std::function<void(ChartPoint&)> change;
        double low, high;
        bool clippedAbove;
    };
    const std::vector<Case> cases{
        {"small values: 2 × 1,5 at least", {}, 0, kShownFactorFloor, false},
        {"the data above that", [](ChartPoint& p) { p.stabilityFactor = 2 * p.waterLevel + 0.2f; },
         0, 4.18, false},
        {"huge values capped",
         [](ChartPoint& p) { p.stabilityFactor = 1 / (2.001f - p.waterLevel); }, 0,
         kShownFactorCap, true},
        {"errored and outweighed values ignored",
         [](ChartPoint& p) {
             if (p.waterLevel > 1.5f) {
                 p.outweighed = true;
                 p.stabilityFactor = -1000;
             } else if (p.waterLevel > 1.0f) {
                 p.errored = true;
                 p.stabilityFactor = 1e30f;
             }
         },
         0, kShownFactorFloor, false},
    };
    for (const Case& c : cases) {
        const FactorRange range = factorRange(chartOf(c.change));
        EXPECT_DOUBLE_EQ(range.low, c.low) << c.name;
        EXPECT_NEAR(range.high, c.high, 1e-5) << c.name;
        EXPECT_EQ(range.clippedAbove, c.clippedAbove) << c.name;
    }
}

}  // namespace
