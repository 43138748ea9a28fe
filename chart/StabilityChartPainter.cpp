#include "chart/StabilityChartPainter.h"

#include "calc/NumberText.h"
#include "calc/ReportValueTexts.h"
#include "design/DesignTexts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace chart {

namespace {

constexpr QRgb kTextColour = qRgb(0, 0, 0);
constexpr QRgb kGridColour = qRgb(0xDD, 0xDD, 0xDD);
constexpr QRgb kFrameColour = qRgb(0, 0, 0);
constexpr QRgb kBorderColour = qRgb(0x70, 0x70, 0x70);
constexpr QRgb kStripColour = qRgb(0xF0, 0xF0, 0xF0);  // the window's button face
constexpr QRgb kLabelBackground = qRgb(255, 255, 255);

// Sizes in 96-dpi pixels.
constexpr double kPadding = 6;
constexpr double kTickLength = 4;
constexpr double kCurveWidth = 2;
constexpr double kPointRadius = 4;

const QString kBandText = QStringLiteral("нет всплывающей силы сверх веса");
const std::array<QString, 3> kZoneNames{QStringLiteral("телескоп"), QStringLiteral("конус"),
                                        QStringLiteral("цилиндр")};

QString qText(const std::string& text) { return QString::fromStdString(text); }

QString numberText(double value, int decimals)
{
    return qText(calc::fixedNumberText(static_cast<float>(value), decimals));
}

int factorDecimals() { return calc::reportDecimals(&calc::FlotationCase::stabilityFactor); }

bool plotted(const design::ChartPoint& p)
{
    return !p.errored && !p.outweighed && std::isfinite(p.stabilityFactor);
}

double unitOf(const QPainter& painter, const ChartStyle& style)
{
    if (style.scale > 0)
        return style.scale;
    const QPaintDevice* device = painter.device();
    const int dpi = device ? device->logicalDpiY() : 0;
    return dpi > 0 ? dpi / 96.0 : 1.0;
}

QFont scaledFont(const QFont& font, double unit, double factor = 1)
{
    QFont scaled = font;
    if (font.pixelSize() > 0)
        scaled.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * unit * factor))));
    else
        scaled.setPointSizeF(font.pointSizeF() * factor);
    return scaled;
}

// The smallest round step that gives at most `maxTicks` intervals over `span`.
double niceStep(double span, double maxTicks)
{
    maxTicks = std::max(maxTicks, 1.0);
    for (double magnitude = 0.01;; magnitude *= 10)
        for (double mantissa : {1.0, 2.0, 2.5, 5.0})
            if (span / (mantissa * magnitude) <= maxTicks || magnitude > 1e9)
                return mantissa * magnitude;
}

// The decimals a multiple of `step` needs: 0,25 → 2, 0,5 → 1, 2 → 0.
int decimalsOf(double step)
{
    for (int decimals = 0; decimals < 3; ++decimals) {
        const double scaled = step * std::pow(10.0, decimals);
        if (std::abs(scaled - std::round(scaled)) < 1e-6)
            return decimals;
    }
    return 3;
}

// Axis values: a multiple of the step, with at least `minDecimals` decimals.
QString tickText(double value, double step, int minDecimals)
{
    return numberText(std::round(value / step) * step, std::max(decimalsOf(step), minDecimals));
}

double levelMaxOf(const design::StabilityChart& chart)
{
    if (std::isfinite(chart.wellHeight) && chart.wellHeight > 0)
        return chart.wellHeight;
    double deepest = 0;
    for (const design::ChartPoint& p : chart.points)
        deepest = std::max(deepest, static_cast<double>(p.waterLevel));
    return deepest > 0 ? deepest : 1;
}

// A run of levels without a buoyant force beyond the weight, in metres.
struct Band {
    double from, to;
};
std::vector<Band> outweighedBands(const design::StabilityChart& chart, double levelMax)
{
    std::vector<Band> bands;
    const auto& points = chart.points;
    for (size_t i = 0; i < points.size();) {
        if (points[i].errored || !points[i].outweighed) {
            ++i;
            continue;
        }
        size_t last = i;
        while (last + 1 < points.size() && !points[last + 1].errored && points[last + 1].outweighed)
            ++last;
        bands.push_back({i == 0 ? 0.0 : points[i].waterLevel,
                         last + 1 == points.size() ? levelMax : points[last].waterLevel});
        i = last + 1;
    }
    return bands;
}

// The zones' spans along H0: [0, h_тел], [h_тел, h_тел + h_кон], [.., H].
std::array<Band, 3> zoneSpans(const design::StabilityChart& chart, double levelMax)
{
    const double telescope = std::clamp(static_cast<double>(chart.telescopeBottom), 0.0, levelMax);
    const double cone = std::clamp(static_cast<double>(chart.coneBottom), telescope, levelMax);
    return {{{0, telescope}, {telescope, cone}, {cone, levelMax}}};
}

// Text with a subscript: "n" "вс" " = 1,52".
struct SymbolText {
    QString main, sub, tail;
};

class Texts {
public:
    Texts(const QFont& font, QPaintDevice* device)
        : font_(font), subFont_(subscriptFont(font)), metrics_(font, device),
          subMetrics_(subFont_, device)
    {
    }

    const QFont& font() const { return font_; }
    const QFontMetricsF& metrics() const { return metrics_; }
    double lineHeight() const { return metrics_.height(); }
    double width(const QString& text) const { return metrics_.horizontalAdvance(text); }
    double width(const SymbolText& s) const
    {
        return width(s.main) + subMetrics_.horizontalAdvance(s.sub) + width(s.tail);
    }

    // `s` with its baseline at `origin`.
    void draw(QPainter& painter, QPointF origin, const SymbolText& s) const
    {
        painter.setFont(font_);
        painter.drawText(origin, s.main);
        origin.rx() += width(s.main);
        painter.setFont(subFont_);
        painter.drawText(origin + QPointF(0, metrics_.ascent() * 0.3), s.sub);
        origin.rx() += subMetrics_.horizontalAdvance(s.sub);
        painter.setFont(font_);
        painter.drawText(origin, s.tail);
    }
    // `s` centred vertically on `y`, starting at `x`.
    void drawCentred(QPainter& painter, double x, double y, const SymbolText& s) const
    {
        draw(painter, QPointF(x, y + (metrics_.ascent() - metrics_.descent()) / 2), s);
    }

private:
    static QFont subscriptFont(const QFont& font)
    {
        QFont sub = font;
        if (font.pixelSize() > 0)
            sub.setPixelSize(std::max(1, static_cast<int>(std::lround(font.pixelSize() * 0.8))));
        else
            sub.setPointSizeF(font.pointSizeF() * 0.8);
        return sub;
    }

    QFont font_, subFont_;
    QFontMetricsF metrics_, subMetrics_;
};

const SymbolText kFactorTitle{QStringLiteral("n"), QStringLiteral("вс"), {}};
const SymbolText kLevelTitle{QStringLiteral("H"), QStringLiteral("0"), QStringLiteral(", м")};

// An entry below the plot: a swatch (for the band) and its text.
struct LegendItem {
    bool swatch = false;
    QString text;
    QPointF origin;  // top left, once laid out
};

// Everything the painting needs, laid out once.
struct Layout {
    ChartFrame frame;
    FactorRange range;
    std::vector<Band> bands;
    std::array<Band, 3> zones{};
    std::array<QString, 3> zoneLabels;
    std::optional<Band> bandWithText;  // the band that holds its text inside
    QRectF strip;
    double levelStep = 0.5;
    std::vector<LegendItem> legend;
    QPointF levelTitle;  // baseline origin of "H0, м"
};

QStringList words(const QString& text) { return text.split(QLatin1Char(' ')); }

double widestWord(const Texts& t, const QString& text)
{
    double widest = 0;
    for (const QString& word : words(text))
        widest = std::max(widest, t.width(word));
    return widest;
}

Layout layOut(const Texts& t, const QRectF& area, const design::StabilityChart& chart, double u)
{
    Layout l;
    ChartFrame& f = l.frame;
    f.unit = u;
    f.levelMax = levelMaxOf(chart);
    l.range = factorRange(chart);
    l.bands = outweighedBands(chart, f.levelMax);
    l.zones = zoneSpans(chart, f.levelMax);
    const double line = t.lineHeight();
    const double pad = kPadding * u;

    // Across: the widest label the vertical axis can have on the left, half
    // of the last H0 label on the right.
    const double widestFactor = std::max(std::abs(l.range.low), std::abs(l.range.high)) + 10;
    const double left = pad + t.width((l.range.low < 0 ? QStringLiteral("-") : QString()) +
                                      numberText(widestFactor, 2)) +
                        kTickLength * u + pad / 2;
    const double right = pad + t.width(numberText(f.levelMax, 2)) / 2;
    f.plot.setLeft(area.left() + left);
    f.plot.setRight(std::max(f.plot.left() + 1, area.right() - right));
    const double width = f.plot.width();

    const double levelLabel = t.width(numberText(f.levelMax, 2)) + 2 * line;
    l.levelStep = niceStep(f.levelMax, width / levelLabel);

    // The zones' names where they fit, their numbers otherwise.
    std::vector<int> numbered;
    for (size_t zone = 0; zone < 3; ++zone) {
        const double span = (l.zones[zone].to - l.zones[zone].from) / f.levelMax * width;
        const QString number = QString::number(zone + 1);
        if (span >= t.width(kZoneNames[zone]) + pad)
            l.zoneLabels[zone] = kZoneNames[zone];
        else if (span >= t.width(number) + 2 * u) {
            l.zoneLabels[zone] = number;
            numbered.push_back(static_cast<int>(zone));
        }
    }
    for (int zone : numbered)
        l.legend.push_back({false, QString::number(zone + 1) + QStringLiteral(" — ") +
                                       kZoneNames[static_cast<size_t>(zone)], {}});
    // The band's text inside the widest band when its words fit across it,
    // below the plot otherwise.
    const Band* widest = nullptr;
    for (const Band& band : l.bands)
        if (!widest || band.to - band.from > widest->to - widest->from)
            widest = &band;
    if (widest && (widest->to - widest->from) / f.levelMax * width >= widestWord(t, kBandText) + pad)
        l.bandWithText = *widest;
    else if (widest)
        l.legend.push_back({true, kBandText, {}});

    // Down: the strip of the zones, the plot, the H0 labels, then a line
    // with the legend on the left and the axis title on the right, and more
    // lines for the legend when it needs them.
    const double stripTop = area.top() + u;
    l.strip = QRectF(f.plot.left(), stripTop, width, line + 2 * u);
    f.plot.setTop(l.strip.bottom() + pad);

    const double titleWidth = t.width(kLevelTitle);
    const double itemGap = 2 * line;
    double x = area.left() + pad, available = area.right() - pad - titleWidth - itemGap;
    int lines = 1;
    for (LegendItem& item : l.legend) {
        const double itemWidth = (item.swatch ? line : 0) + t.width(item.text);
        if (x + itemWidth > available && x > area.left() + pad) {
            ++lines;
            x = area.left() + pad;
            available = area.right() - pad;
        }
        item.origin = QPointF(x, lines);  // the line number for now
        x += itemWidth + itemGap;
    }
    const double labelsHeight = kTickLength * u + line;
    const double bottom = labelsHeight + lines * line + u;
    f.plot.setBottom(std::max(f.plot.top() + 1, area.bottom() - bottom));
    const double firstLegendTop = f.plot.bottom() + labelsHeight;
    for (LegendItem& item : l.legend)
        item.origin.setY(firstLegendTop + (item.origin.y() - 1) * line);
    l.levelTitle = QPointF(area.right() - pad / 2 - titleWidth, firstLegendTop + t.metrics().ascent());

    // Halves at the finest, so that the ticks read 0,5, 1,0, 1,5.
    f.factorStep = std::max(niceStep(l.range.high - l.range.low, f.plot.height() / (1.6 * line)),
                            0.5);
    f.factorLow = std::floor(l.range.low / f.factorStep + 1e-9) * f.factorStep;
    f.factorHigh = std::ceil(l.range.high / f.factorStep - 1e-9) * f.factorStep;
    if (f.factorHigh <= f.factorLow)
        f.factorHigh = f.factorLow + f.factorStep;
    return l;
}

// Pieces of the curve: solid where n_вс is inside the scale, dashed along the
// edge where it is beyond.
class CurvePieces {
public:
    explicit CurvePieces(const ChartFrame& f) : f_(f) {}

    void segment(double level0, double n0, double level1, double n1)
    {
        // Split where the segment crosses the top or the bottom of the scale.
        std::vector<double> cuts{0, 1};
        for (double edge : {f_.factorHigh, f_.factorLow})
            if ((n0 - edge) * (n1 - edge) < 0)
                cuts.push_back((edge - n0) / (n1 - n0));
        std::sort(cuts.begin(), cuts.end());
        for (size_t i = 0; i + 1 < cuts.size(); ++i) {
            const double middle = n0 + (n1 - n0) * (cuts[i] + cuts[i + 1]) / 2;
            const bool clipped = middle > f_.factorHigh || middle < f_.factorLow;
            extend(clipped, pointAt(level0, n0, level1, n1, cuts[i]),
                   pointAt(level0, n0, level1, n1, cuts[i + 1]));
        }
    }
    void breakLine() { flush(); }

    void paint(QPainter& painter, const QPen& solid, const QPen& dashed)
    {
        flush();
        painter.setBrush(Qt::NoBrush);
        painter.setPen(dashed);
        for (const QPolygonF& line : clippedLines_)
            painter.drawPolyline(line);
        painter.setPen(solid);
        for (const QPolygonF& line : solidLines_)
            painter.drawPolyline(line);
    }

private:
    QPointF pointAt(double level0, double n0, double level1, double n1, double t) const
    {
        const double n = std::clamp(n0 + (n1 - n0) * t, f_.factorLow, f_.factorHigh);
        return f_.at(level0 + (level1 - level0) * t, n);
    }
    void extend(bool clipped, QPointF from, QPointF to)
    {
        if (current_.isEmpty() || clipped != currentClipped_ || current_.last() != from) {
            flush();
            current_ << from;
            currentClipped_ = clipped;
        }
        current_ << to;
    }
    void flush()
    {
        if (current_.size() > 1)
            (currentClipped_ ? clippedLines_ : solidLines_).push_back(current_);
        current_.clear();
    }

    const ChartFrame& f_;
    QPolygonF current_;
    bool currentClipped_ = false;
    std::vector<QPolygonF> solidLines_, clippedLines_;
};

class ChartPainter {
public:
    ChartPainter(QPainter& painter, const QRectF& area, const design::StabilityChart& chart,
                 const ChartStyle& style)
        : p_(painter), area_(area), chart_(chart), style_(style), u_(unitOf(painter, style)),
          texts_(scaledFont(style.font, u_), painter.device()),
          l_(layOut(texts_, area, chart, u_)), f_(l_.frame)
    {
    }

    void paint()
    {
        p_.fillRect(area_, style_.background);
        paintBands();
        paintGrid();
        paintBandText();
        paintZones();
        paintRequiredLine();
        if (chart_.points.empty())
            paintNoData();
        else
            paintCurve();
        paintFrameAndAxes();
        paintLegend();
        if (!chart_.points.empty() && !chart_.current.errored)
            paintCurrentPoint();
    }

private:
    QPen pen(QRgb colour, double width, Qt::PenStyle style = Qt::SolidLine) const
    {
        QPen pen{QColor::fromRgb(colour), width * u_, style};
        pen.setCapStyle(Qt::FlatCap);
        return pen;
    }
    double x(double level) const { return f_.xOf(level); }
    double y(double factor) const { return f_.yOf(factor); }

    void paintBands()
    {
        for (const Band& band : l_.bands) {
            const QRectF rect(QPointF(x(band.from), f_.plot.top()),
                              QPointF(x(band.to), f_.plot.bottom()));
            p_.fillRect(rect, QColor::fromRgb(kOutweighedColour));
        }
    }

    // The band's text on the band's colour, over the grid.
    void paintBandText()
    {
        if (!l_.bandWithText)
            return;
        const QRectF band = QRectF(QPointF(x(l_.bandWithText->from), f_.plot.top()),
                                   QPointF(x(l_.bandWithText->to), f_.plot.bottom()))
                                .adjusted(2 * u_, 0, -2 * u_, 0);
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        p_.setFont(texts_.font());
        const QRectF text = p_.boundingRect(band, flags, kBandText);
        p_.fillRect(text.adjusted(-u_, 0, u_, 0) & band, QColor::fromRgb(kOutweighedColour));
        p_.setPen(QColor::fromRgb(kTextColour));
        p_.drawText(band, flags, kBandText);
    }

    void paintGrid()
    {
        p_.setPen(pen(kGridColour, 1));
        for (double level = l_.levelStep; level < f_.levelMax - l_.levelStep * 1e-6;
             level += l_.levelStep)
            p_.drawLine(QPointF(x(level), f_.plot.top()), QPointF(x(level), f_.plot.bottom()));
        for (double n = f_.factorLow + f_.factorStep; n < f_.factorHigh - f_.factorStep * 1e-6;
             n += f_.factorStep)
            p_.drawLine(QPointF(f_.plot.left(), y(n)), QPointF(f_.plot.right(), y(n)));
    }

    // The strip above the plot with the zones' names, and their borders down
    // the plot.
    void paintZones()
    {
        p_.fillRect(l_.strip, QColor::fromRgb(kStripColour));
        p_.setFont(texts_.font());
        for (size_t zone = 0; zone < 3; ++zone) {
            const QRectF span(QPointF(x(l_.zones[zone].from), l_.strip.top()),
                              QPointF(x(l_.zones[zone].to), l_.strip.bottom()));
            p_.setPen(QColor::fromRgb(kTextColour));
            p_.drawText(span, Qt::AlignCenter, l_.zoneLabels[zone]);
        }
        for (double border : {l_.zones[1].from, l_.zones[2].from}) {
            if (border <= 0 || border >= f_.levelMax)
                continue;
            p_.setPen(pen(kBorderColour, 1));
            p_.drawLine(QPointF(x(border), l_.strip.top()), QPointF(x(border), l_.strip.bottom()));
            p_.setPen(pen(kBorderColour, 1, Qt::DotLine));
            p_.drawLine(QPointF(x(border), f_.plot.top()), QPointF(x(border), f_.plot.bottom()));
        }
        p_.setPen(pen(kBorderColour, 1));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(l_.strip);
    }

    void paintRequiredLine()
    {
        const double level = y(kRequiredFactor);
        p_.setPen(pen(kRequiredColour, 1, Qt::DashLine));
        p_.drawLine(QPointF(f_.plot.left(), level), QPointF(f_.plot.right(), level));
        // "1,5" above the line at its right end.
        const QString text = numberText(kRequiredFactor, 1);
        const double width = texts_.width(text);
        const QRectF box(f_.plot.right() - width - 4 * u_,
                         level - texts_.lineHeight() - u_, width + 2 * u_, texts_.lineHeight());
        p_.fillRect(box, style_.background);
        p_.setPen(QColor::fromRgb(kRequiredColour));
        p_.setFont(texts_.font());
        p_.drawText(box, Qt::AlignCenter, text);
    }

    void paintCurve()
    {
        CurvePieces pieces(f_);
        const auto& points = chart_.points;
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            const design::ChartPoint& a = points[i];
            const design::ChartPoint& b = points[i + 1];
            if (plotted(a) && plotted(b) && a.waterZone == b.waterZone)
                pieces.segment(a.waterLevel, a.stabilityFactor, b.waterLevel, b.stabilityFactor);
            else
                pieces.breakLine();
        }
        p_.save();
        p_.setClipRect(f_.plot.adjusted(-kCurveWidth * u_, -kCurveWidth * u_, kCurveWidth * u_,
                                        kCurveWidth * u_));
        p_.setRenderHint(QPainter::Antialiasing, true);
        QPen solid = pen(kCurveColour, kCurveWidth);
        solid.setCapStyle(Qt::RoundCap);
        solid.setJoinStyle(Qt::RoundJoin);
        pieces.paint(p_, solid, pen(kCurveColour, kCurveWidth, Qt::DashLine));
        p_.restore();
    }

    void paintNoData()
    {
        const QString text = QString::fromUtf8(design::kNoAnswerText.data(),
                                               static_cast<qsizetype>(design::kNoAnswerText.size()));
        const int flags = Qt::AlignCenter | Qt::TextWordWrap;
        p_.setFont(texts_.font());
        p_.fillRect(p_.boundingRect(f_.plot, flags, text).adjusted(-2 * u_, 0, 2 * u_, 0),
                    style_.background);
        p_.setPen(QColor::fromRgb(kTextColour));
        p_.drawText(f_.plot, flags, text);
    }

    void paintFrameAndAxes()
    {
        p_.setPen(pen(kFrameColour, 1));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(f_.plot);
        p_.setFont(texts_.font());
        const double tick = kTickLength * u_;
        const double line = texts_.lineHeight();
        // H0 below the plot.
        for (double level = 0; level <= f_.levelMax + l_.levelStep * 1e-6; level += l_.levelStep) {
            const double at = x(std::min(level, f_.levelMax));
            p_.setPen(pen(kFrameColour, 1));
            p_.drawLine(QPointF(at, f_.plot.bottom()), QPointF(at, f_.plot.bottom() + tick));
            p_.setPen(QColor::fromRgb(kTextColour));
            const QString text = tickText(level, l_.levelStep, 0);
            const double width = texts_.width(text);
            p_.drawText(QRectF(at - width, f_.plot.bottom() + tick, 2 * width, line),
                        Qt::AlignHCenter | Qt::AlignTop, text);
        }
        // n_вс left of the plot.
        for (double n = f_.factorLow; n <= f_.factorHigh + f_.factorStep * 1e-6;
             n += f_.factorStep) {
            const double at = y(n);
            p_.setPen(pen(kFrameColour, 1));
            p_.drawLine(QPointF(f_.plot.left() - tick, at), QPointF(f_.plot.left(), at));
            p_.setPen(QColor::fromRgb(kTextColour));
            p_.drawText(QRectF(area_.left(), at - line / 2, f_.plot.left() - tick - u_ - area_.left(),
                               line),
                        Qt::AlignRight | Qt::AlignVCenter, tickText(n, f_.factorStep, 1));
        }
        p_.setPen(QColor::fromRgb(kTextColour));
        texts_.drawCentred(p_, f_.plot.left() - tick - u_ - texts_.width(kFactorTitle),
                           l_.strip.center().y(), kFactorTitle);
        texts_.draw(p_, l_.levelTitle, kLevelTitle);
    }

    void paintLegend()
    {
        const double line = texts_.lineHeight();
        p_.setFont(texts_.font());
        for (const LegendItem& item : l_.legend) {
            double textX = item.origin.x();
            if (item.swatch) {
                const QRectF swatch(item.origin.x(), item.origin.y() + line * 0.15, line * 0.7,
                                    line * 0.7);
                p_.fillRect(swatch, QColor::fromRgb(kOutweighedColour));
                p_.setPen(pen(kBorderColour, 1));
                p_.setBrush(Qt::NoBrush);
                p_.drawRect(swatch);
                textX += line;
            }
            p_.setPen(QColor::fromRgb(kTextColour));
            p_.drawText(QPointF(textX, item.origin.y() + texts_.metrics().ascent()), item.text);
        }
    }

    // The entered level: a dotted line down to the axis, the point and its
    // n_вс in a box beside it, kept inside the plot.
    void paintCurrentPoint()
    {
        const design::ChartPoint& current = chart_.current;
        const double n = std::clamp(static_cast<double>(current.stabilityFactor), f_.factorLow,
                                    f_.factorHigh);
        const QPointF point = f_.at(current.waterLevel, n);
        p_.setPen(pen(kPointColour, 1, Qt::DotLine));
        p_.drawLine(point, QPointF(point.x(), f_.plot.bottom()));

        p_.save();
        p_.setRenderHint(QPainter::Antialiasing, true);
        p_.setPen(pen(kLabelBackground, 1));
        p_.setBrush(QColor::fromRgb(kPointColour));
        const double r = kPointRadius * u_;
        p_.drawEllipse(point, r, r);
        p_.restore();

        const SymbolText label{QStringLiteral("n"), QStringLiteral("вс"),
                               QStringLiteral(" = ") +
                                   numberText(current.stabilityFactor, factorDecimals())};
        const QRectF box = labelBox(point, QSizeF(texts_.width(label) + 4 * u_,
                                                  texts_.lineHeight()), r + 2 * u_);
        p_.fillRect(box, QColor::fromRgb(kLabelBackground));
        p_.setPen(pen(kPointColour, 1));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(box);
        p_.setPen(QColor::fromRgb(kTextColour));
        texts_.drawCentred(p_, box.left() + 2 * u_, box.center().y(), label);
    }

    // Where the point's label goes: beside the point, on the first side where
    // it stays inside the plot and clear of the curve.
    QRectF labelBox(QPointF point, QSizeF size, double gap) const
    {
        const std::array<QPointF, 4> corners{
            QPointF(point.x() + gap, point.y() - gap - size.height()),  // above right
            QPointF(point.x() + gap, point.y() + gap),                  // below right
            QPointF(point.x() - gap - size.width(), point.y() - gap - size.height()),
            QPointF(point.x() - gap - size.width(), point.y() + gap)};
        std::optional<QRectF> inside;
        for (const QPointF& corner : corners) {
            const QRectF box(corner, size);
            if (!f_.plot.contains(box))
                continue;
            if (!inside)
                inside = box;
            if (!coversCurve(box.adjusted(-gap / 2, -gap / 2, gap / 2, gap / 2)))
                return box;
        }
        return inside.value_or(QRectF(corners[0], size));
    }

    bool coversCurve(const QRectF& box) const
    {
        for (const design::ChartPoint& p : chart_.points)
            if (plotted(p) &&
                box.contains(f_.at(p.waterLevel, std::clamp(static_cast<double>(p.stabilityFactor),
                                                            f_.factorLow, f_.factorHigh))))
                return true;
        return false;
    }

    QPainter& p_;
    const QRectF area_;
    const design::StabilityChart& chart_;
    const ChartStyle& style_;
    const double u_;
    const Texts texts_;
    const Layout l_;
    const ChartFrame& f_;
};

}  // namespace

FactorRange factorRange(const design::StabilityChart& chart)
{
    FactorRange range;
    double highest = 0, lowest = 0;
    for (const design::ChartPoint& p : chart.points) {
        if (!plotted(p))
            continue;
        highest = std::max(highest, static_cast<double>(p.stabilityFactor));
        lowest = std::min(lowest, static_cast<double>(p.stabilityFactor));
    }
    range.high = std::clamp(highest, kShownFactorFloor, kShownFactorCap);
    range.clippedAbove = highest > kShownFactorCap;
    range.low = std::max(lowest, -kShownFactorCap);
    range.clippedBelow = lowest < -kShownFactorCap;
    return range;
}

double ChartFrame::xOf(double level) const
{
    return plot.left() + level / levelMax * plot.width();
}

double ChartFrame::yOf(double factor) const
{
    return plot.bottom() - (factor - factorLow) / (factorHigh - factorLow) * plot.height();
}

ChartFrame stabilityChartFrame(QPainter& painter, const QRectF& area,
                               const design::StabilityChart& chart, const ChartStyle& style)
{
    const double u = unitOf(painter, style);
    return layOut(Texts(scaledFont(style.font, u), painter.device()), area, chart, u).frame;
}

void paintStabilityChart(QPainter& painter, const QRectF& area, const design::StabilityChart& chart,
                         const ChartStyle& style)
{
    painter.save();
    ChartPainter(painter, area, chart, style).paint();
    painter.restore();
}

QImage renderStabilityChart(const design::StabilityChart& chart, QSize size, qreal devicePixelRatio,
                            const ChartStyle& style)
{
    const QSize pixels(static_cast<int>(std::ceil(size.width() * devicePixelRatio)),
                       static_cast<int>(std::ceil(size.height() * devicePixelRatio)));
    QImage image(pixels, QImage::Format_RGB32);
    if (image.isNull())
        return image;
    // Pixel sizes at 1:1 while painting: the ratio scales them.
    const int paintedDotsPerMetre = static_cast<int>(std::lround(96 / 0.0254));
    image.setDotsPerMeterX(paintedDotsPerMetre);
    image.setDotsPerMeterY(paintedDotsPerMetre);
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(style.background);
    {
        QPainter painter(&image);
        paintStabilityChart(painter, QRectF(QPointF(0, 0), QSizeF(size)), chart, style);
    }
    // Shown at 96 dpi: a 2× image has twice the dots per metre.
    image.setDotsPerMeterX(static_cast<int>(std::lround(paintedDotsPerMetre * devicePixelRatio)));
    image.setDotsPerMeterY(static_cast<int>(std::lround(paintedDotsPerMetre * devicePixelRatio)));
    return image;
}

}  // namespace chart
