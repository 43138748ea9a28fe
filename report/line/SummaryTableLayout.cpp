#include "report/line/SummaryTableLayout.h"

#include <QFontMetricsF>
#include <QHash>
#include <QImage>

#include <algorithm>
#include <numeric>
#include <optional>
#include <vector>

namespace linereport {

namespace {

constexpr qreal kMillimetresPerInch = 25.4;
constexpr qreal kLayoutDpi = 96;
// Texts are measured at the resolution reports are laid out in for a printer
// or a PDF file, where the advances of the glyphs are those of the outlines.
constexpr int kMeasuringDpi = 1200;
// What a layout at another resolution, with its own hinting and rounding, may
// set wider than measured.
constexpr qreal kMeasuringSlack = 1.06;
constexpr qreal kPointStep = 0.5;
// The widest piece of text that stays unbroken when nothing else fits.
constexpr qreal kLongestUnbrokenShare = 0.2;

// The widths of texts in one face, in millimetres at kLargestTablePoints,
// each text measured once.
class TextWidths {
public:
    explicit TextWidths(const QFont& font) : device_(1, 1, QImage::Format_RGB32)
    {
        const int dotsPerMetre = qRound(kMeasuringDpi / kMillimetresPerInch * 1000);
        device_.setDotsPerMeterX(dotsPerMetre);
        device_.setDotsPerMeterY(dotsPerMetre);
        metrics_.emplace(font, &device_);
    }

    qreal of(const QString& text)
    {
        const auto known = widths_.constFind(text);
        if (known != widths_.cend())
            return *known;
        const qreal width = metrics_->horizontalAdvance(text) / kMeasuringDpi * kMillimetresPerInch;
        widths_.insert(text, width);
        return width;
    }

private:
    QImage device_;
    std::optional<QFontMetricsF> metrics_;
    QHash<QString, qreal> widths_;
};

// What a column's texts need: the widest piece that must not be broken, and
// the widest text as it would stand on one line.
struct ColumnExtent {
    qreal widestPiece = 0;
    qreal widestWhole = 0;

    // A text that may wrap between its words, such as a header.
    void addWords(const QString& text, TextWidths& widths)
    {
        for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            widestPiece = std::max(widestPiece, widths.of(word));
    }
    // A cell, which would rather stand on one line.
    void addCell(const QString& text, TextWidths& widths)
    {
        if (text.contains(QLatin1Char(' ')))
            addWords(text, widths);
        const qreal whole = widths.of(text);
        widestWhole = std::max(widestWhole, whole);
        if (!text.contains(QLatin1Char(' ')))
            widestPiece = std::max(widestPiece, whole);
    }
};

std::vector<ColumnExtent> columnExtents(const LineReportContents& contents, const QFont& font)
{
    QFont regularFont = font;
    regularFont.setPointSizeF(kLargestTablePoints);
    QFont boldFont = regularFont;
    boldFont.setBold(true);
    TextWidths regular(regularFont);
    TextWidths bold(boldFont);

    std::vector<ColumnExtent> extents(static_cast<std::size_t>(contents.headers.size()) + 1);
    extents[0].addWords(QStringLiteral("№"), bold);
    extents[0].addCell(QString::number(contents.wells.size()), regular);
    for (qsizetype column = 0; column < contents.headers.size(); ++column) {
        ColumnExtent& extent = extents[static_cast<std::size_t>(column) + 1];
        extent.addWords(contents.headers[column], bold);
        extent.addWords(contents.units.value(column), bold);
    }
    for (const LineWell& well : contents.wells) {
        const auto cells = std::min(well.summary.size(), contents.headers.size());
        for (qsizetype column = 0; column < cells; ++column)
            extents[static_cast<std::size_t>(column) + 1].addCell(well.summary[column], regular);
    }
    return extents;
}

qreal sum(const std::vector<qreal>& widths)
{
    return std::accumulate(widths.begin(), widths.end(), 0.0);
}

// The columns' widths at `scale` of the measured size, in millimetres: what
// their pieces need, with the room left shared by the columns that wrap,
// each up to what its widest text takes on one line, and then by all.
std::vector<qreal> widthsAt(const std::vector<ColumnExtent>& extents, qreal scale,
                            qreal longestPiece)
{
    constexpr qreal kBeside = (2 * kCellPadding + kCellBorder) / kLayoutDpi * kMillimetresPerInch;
    std::vector<qreal> widths;
    std::vector<qreal> wanted;
    for (const ColumnExtent& extent : extents) {
        const qreal piece = std::min(extent.widestPiece * scale * kMeasuringSlack, longestPiece);
        widths.push_back(piece + kBeside);
        wanted.push_back(std::max(0.0, extent.widestWhole * scale * kMeasuringSlack - piece));
    }
    const qreal left = kNarrowestTextWidthMm - sum(widths);
    if (left <= 0)
        return widths;
    const qreal allWanted = sum(wanted);
    const qreal given = std::min(left, allWanted);
    for (std::size_t column = 0; column < widths.size(); ++column) {
        if (allWanted > 0)
            widths[column] += given * wanted[column] / allWanted;
    }
    const qreal rest = kNarrowestTextWidthMm - sum(widths);
    const qreal total = sum(widths);
    for (qreal& width : widths)
        width += rest * width / total;
    return widths;
}

}  // namespace

SummaryTableLayout layOutSummaryTable(const LineReportContents& contents, QFont font)
{
    const std::vector<ColumnExtent> extents = columnExtents(contents, font);
    constexpr qreal kNoLimit = kNarrowestTextWidthMm;
    SummaryTableLayout layout;
    std::vector<qreal> widths;
    for (qreal points = kLargestTablePoints; points >= kSmallestTablePoints; points -= kPointStep) {
        layout.pointSize = points;
        widths = widthsAt(extents, points / kLargestTablePoints, kNoLimit);
        if (sum(widths) <= kNarrowestTextWidthMm)
            break;
    }
    if (sum(widths) > kNarrowestTextWidthMm) {
        widths = widthsAt(extents, layout.pointSize / kLargestTablePoints,
                          kLongestUnbrokenShare * kNarrowestTextWidthMm);
    }
    // Whatever still does not fit is narrowed evenly: the table never
    // reaches beyond the text.
    const qreal total = sum(widths);
    for (const qreal width : widths) {
        layout.columnWidths << QTextLength(QTextLength::PercentageLength,
                                           100 * width / std::max(total, kNarrowestTextWidthMm));
    }
    return layout;
}

}  // namespace linereport
