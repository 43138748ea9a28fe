#include "report/print/SheetDrawing.h"

#include "report/print/ReportPageGeometry.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPen>

namespace reportpage {

namespace {

// Room left between a cell's lines and its text.
constexpr qreal kCellPaddingXMm = 0.8;
constexpr qreal kCellPaddingYMm = 0.2;
constexpr qreal kPointStep = 0.5;

QFont cellFont(const CellText& style, qreal points)
{
    QFont font(QString::fromLatin1(defaultFontFamily));
    font.setPointSizeF(points);
    font.setBold(style.bold);
    return font;
}

}  // namespace

void SheetDrawing::line(QPointF from, QPointF to, SheetLine weight)
{
    QPen pen(Qt::black);
    pen.setWidthF(frame_.pixels(weight == SheetLine::Thick ? kThickLineMm : kThinLineMm));
    pen.setCapStyle(Qt::SquareCap);
    painter_.setPen(pen);
    painter_.drawLine(frame_.onPage(from), frame_.onPage(to));
}

void SheetDrawing::box(const QRectF& place, SheetLine weight)
{
    line(place.topLeft(), place.topRight(), weight);
    line(place.topRight(), place.bottomRight(), weight);
    line(place.bottomRight(), place.bottomLeft(), weight);
    line(place.bottomLeft(), place.topLeft(), weight);
}

void SheetDrawing::text(const QRectF& place, const QString& text, const CellText& style)
{
    setText(place, text, style, false);
}

void SheetDrawing::upwardText(const QRectF& place, const QString& text, const CellText& style)
{
    setText(place, text, style, true);
}

void SheetDrawing::setText(const QRectF& place, const QString& text, const CellText& style,
                           bool upward)
{
    if (text.isEmpty())
        return;
    const QRectF cell = frame_.onPage(place);
    painter_.save();
    // Turned a quarter to the left about the cell's bottom-left corner, the
    // cell's height is the line's width.
    painter_.translate(upward ? cell.bottomLeft() : cell.topLeft());
    if (upward)
        painter_.rotate(-90);
    const QSizeF size = upward ? cell.size().transposed() : cell.size();
    const QRectF room = QRectF(QPointF(), size)
                            .adjusted(frame_.pixels(kCellPaddingXMm), frame_.pixels(kCellPaddingYMm),
                                      -frame_.pixels(kCellPaddingXMm),
                                      -frame_.pixels(kCellPaddingYMm));
    const int flags = int(style.alignment) | (style.wrap ? Qt::TextWordWrap : 0);
    QFont font;
    for (qreal points = style.points; points >= kSmallestCellTextPoints; points -= kPointStep) {
        font = cellFont(style, points);
        const QRectF needed =
            QFontMetricsF(font, painter_.device()).boundingRect(room, flags, text);
        if (needed.width() <= room.width() && needed.height() <= room.height())
            break;
    }
    const QFontMetricsF metrics(font, painter_.device());
    QString shown = text;
    if (!style.wrap)
        shown = metrics.elidedText(text, Qt::ElideRight, room.width());
    painter_.setFont(font);
    painter_.setPen(Qt::black);
    painter_.setClipRect(room, Qt::IntersectClip);
    painter_.drawText(room, flags, shown);
    painter_.restore();
}

}  // namespace reportpage
