#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace reportpage {

struct PageFrame;

// The two weights of the lines of a drawing sheet: the frame and the title
// block's outline and divisions are drawn thick, the rows thin.
enum class SheetLine { Thick, Thin };

inline constexpr qreal kThickLineMm = 0.5;
inline constexpr qreal kThinLineMm = 0.25;

// How a text is set in its cell: its size in points, which it gives up
// step by step when the text does not fit, down to the smallest size that
// still reads; then it is cut with an ellipsis.
struct CellText {
    qreal points = 8;
    bool bold = false;
    Qt::Alignment alignment = Qt::AlignCenter;
    bool wrap = false;  // several lines when one does not do
};

inline constexpr qreal kSmallestCellTextPoints = 5;

// Draws lines and cell texts at places given in millimetres from the page's
// top-left corner, whatever the device's resolution and margins. Texts are
// set in the report's font and stay text, so a PDF's search finds them.
class SheetDrawing {
public:
    SheetDrawing(QPainter& painter, const PageFrame& frame) : painter_(painter), frame_(frame) {}

    void line(QPointF from, QPointF to, SheetLine weight);
    void box(const QRectF& place, SheetLine weight);

    // `text` inside the cell at `place`, clear of its lines.
    void text(const QRectF& place, const QString& text, const CellText& style);
    // The same turned a quarter to the left, read from the bottom up, as the
    // columns along a sheet's left edge are written.
    void upwardText(const QRectF& place, const QString& text, const CellText& style);

private:
    void setText(const QRectF& place, const QString& text, const CellText& style, bool upward);

    QPainter& painter_;
    const PageFrame& frame_;
};

}  // namespace reportpage
