#include "app/DrawingPane.h"

#include <QScrollBar>
#include <QStyle>

DrawingPane::DrawingPane(QWidget* parent) : QScrollArea(parent)
{
    setMinimumWidth(kMinimumWidth);
    setMaximumWidth(kDesignedWidth);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    showScrollBars();
}

void DrawingPane::setBlankWidth(BlankWidth width)
{
    if (width == blankWidth_)
        return;
    blankWidth_ = width;
    keepMinimumWidth();
}

void DrawingPane::keepMinimumWidth()
{
    const bool blank = drawnHeight_ == 0;
    setMinimumWidth(blank && blankWidth_ == BlankWidth::None ? 0 : kMinimumWidth);
}

QSize DrawingPane::minimumSizeHint() const
{
    // A layout takes the hint where no minimum width is set: a box that
    // gives up its width gives up all of it.
    return {minimumWidth(), QScrollArea::minimumSizeHint().height()};
}

void DrawingPane::setVerticalScrollBarWanted(bool wanted)
{
    verticalBarWanted_ = wanted;
    showScrollBars();
}

void DrawingPane::setDrawnHeight(int rows)
{
    drawnHeight_ = rows;
    keepMinimumWidth();
    showScrollBars();
}

void DrawingPane::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    showScrollBars();
}

void DrawingPane::showScrollBars()
{
    // The image is wider than the box was designed to show: only a box
    // narrower than designed hides some of a drawing.
    const bool narrow = width() < kDesignedWidth && drawnHeight_ > 0;
    const int barExtent = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int shownRows = height() - 2 * frameWidth() - (narrow ? barExtent : 0);
    const bool tall = verticalBarWanted_ || drawnHeight_ > shownRows;
    setHorizontalScrollBarPolicy(narrow ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(tall ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    // Without a bar the user could not scroll back to the drawing's edge.
    if (!narrow)
        horizontalScrollBar()->setValue(0);
    if (!tall)
        verticalScrollBar()->setValue(0);
}
