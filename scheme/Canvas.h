#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPoint>
#include <QString>

#include <optional>
#include <span>

namespace scheme {

// The drawing surface of the well scheme: a pen, a brush, a current position
// and a handful of shape operations on a QImage, with pixel coverage that is
// exact and the same on every platform. Nothing is antialiased: every pixel a
// shape touches takes the pen or brush colour, every other keeps its own.
//
// Pixel (x, y) is the unit square [x, x+1) × [y, y+1) with its centre at
// (x + 0.5, y + 0.5); x grows to the right, y downwards. Whatever falls outside
// the image is clipped. Coordinates beyond ±2^29 are clamped to it, far away
// from any image.
//
// Pen footprint: a pen of width w stamps at the point (x, y) the w × w block of
// pixels whose top-left pixel is (x − w/2, y − w/2), w/2 rounded down. Width 1
// stamps the point itself; width 2 the point and its neighbours to the left,
// above and above-left, so a 2-px line lies centred on its mathematical line.
//
// Line from (x1, y1) to (x2, y2): the path has one point for every whole step
// along the longer axis, from the start to the end, both included; the other
// coordinate is its exact value on the line rounded to the nearest whole
// number, halves upwards (Bresenham's line, the same points whichever end it
// starts from). Every path point stamps the pen's footprint. A line from a
// point to itself stamps that one point.
//
// Polygon: the brush fills every pixel whose centre lies inside the polygon by
// the even-odd rule (a centre exactly on a left edge is inside, on a right edge
// outside), then the pen draws the line from each point to the next and from
// the last back to the first.
//
// Rectangle (left, top, right, bottom): covers exactly the pixels with
// left <= x < right and top <= y < bottom, and nothing when right <= left or
// bottom <= top. The outermost pen width of those pixels on each side takes the
// pen colour, the rest the brush colour. fillRect covers the same pixels with
// the brush alone.
//
// Text: an opaque box in the brush colour, as wide as the text's advance and as
// high as the font's line, with its top-left corner at the point, and the text
// on it in the text colour.
//
// At a scale above 1 the image holds scale × scale of its pixels for each
// pixel of the drawing, so that a printed drawing is as sharp as the paper:
// every coordinate is still the drawing's, every pixel above is a block of
// the image, and each shape is drawn at the image's own resolution. A
// rectangle, a text box and a horizontal or vertical line cover exactly the
// blocks of their pixels; a sloped line and a polygon's edges run straight
// at the finer grid, between the blocks of their end points; the text is set
// in a font as many times larger. A pixel is read at the middle of its block.
// At scale 1 all of this is the above.
class Canvas {
public:
    // Paints on `image`, which must outlive the canvas; an image that is not
    // Format_RGB32 is converted to it first. The pen starts black and 1 px wide,
    // the brush white, the position at (0, 0). `scale` ≥ 1 image pixels a
    // drawing's pixel, across and down.
    Canvas(QImage& image, const QFont& font, int scale = 1);

    // The drawing's size, in its pixels.
    int width() const { return image_.width() / scale_; }
    int height() const { return image_.height() / scale_; }

    void setPenColour(QColor colour) { penColour_ = colour.rgb(); }
    void setPenWidth(int width) { penWidth_ = width < 1 ? 1 : width; }
    void setBrushColour(QColor colour) { brushColour_ = colour.rgb(); }
    void setTextColour(QColor colour) { textColour_ = colour.rgb(); }

    void moveTo(int x, int y) { position_ = QPoint(x, y); }
    // Draws the line from the current position to (x, y), which becomes the
    // current position.
    void lineTo(int x, int y);

    void polygon(std::span<const QPoint> points);
    void rectangle(int left, int top, int right, int bottom);
    void fillRect(int left, int top, int right, int bottom);
    void textOut(int x, int y, const QString& text);

    // The colour of a pixel of the image, or nothing for a point outside it.
    std::optional<QRgb> pixel(int x, int y) const;
    // Sets one pixel; a point outside the image is ignored.
    void setPixel(int x, int y, QColor colour);
    // Colours row y from the left edge up to the first black pixel, as
    // scanRowUntilBlack does (RowScan.h), each of the image's rows of it.
    void scanRowUntilBlack(int y, QRgb colour);

private:
    struct Point64 {
        long long x;
        long long y;
    };

    // The image's point that stands for the drawing's point (x, y) under the
    // current pen: the middle of its footprint's blocks.
    Point64 penPoint(QPoint p) const;
    void drawLine(QPoint from, QPoint to);
    // On the image's own pixels.
    void drawImageLine(Point64 from, Point64 to);
    void stamp(long long x, long long y);
    void fillImageSpan(long long y, long long left, long long right, QRgb colour);  // [left, right)
    void fillImageBlock(long long left, long long top, long long right, long long bottom,
                        QRgb colour);
    // On the drawing's pixels.
    void fillBlock(long long left, long long top, long long right, long long bottom, QRgb colour);

    QImage& image_;
    QFont font_;
    int scale_ = 1;
    QRgb penColour_ = qRgb(0, 0, 0);
    QRgb brushColour_ = qRgb(255, 255, 255);
    QRgb textColour_ = qRgb(0, 0, 0);
    int penWidth_ = 1;
    QPoint position_;
};

}  // namespace scheme
