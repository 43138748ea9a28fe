#pragma once

#include <QScrollArea>

// The scroll box `ScrollBox1` that shows the well drawing. It is as wide as
// designed where the window has room and narrower, down to a strip, where
// it has not; then its horizontal scroll bar reaches the rest of a drawing
// (a blank box has none). A blank box may give up all of its width to a
// panel beside it that needs the room (BlankWidth::None). Its vertical
// scroll bar shows for a drawing that asks for it (a well higher than 6 m)
// and also whenever what is drawn reaches below the box; a hidden bar
// scrolls the drawing back to its top.
class DrawingPane : public QScrollArea {
    Q_OBJECT

public:
    static constexpr int kDesignedWidth = 398;
    static constexpr int kMinimumWidth = 200;

    explicit DrawingPane(QWidget* parent = nullptr);

    // How much of its width the box keeps while it is blank: a strip, as
    // with a drawing, or none.
    enum class BlankWidth { Strip, None };
    void setBlankWidth(BlankWidth width);

    // The drawing's own wish for the vertical scroll bar; it stays while
    // the drawing is blanked, until the next drawing.
    void setVerticalScrollBarWanted(bool wanted);
    // How far down the image the drawing reaches, in rows; 0 when blank.
    void setDrawnHeight(int rows);

    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void showScrollBars();
    void keepMinimumWidth();

    BlankWidth blankWidth_ = BlankWidth::Strip;
    bool verticalBarWanted_ = false;
    int drawnHeight_ = 0;
};
