#pragma once

#include <QPicture>
#include <QRectF>
#include <QSizeF>

class QPainter;

// The maker's mark at the top of the report, a vector drawing recorded from
// its SVG source at build time, so that it stays sharp at any printer
// resolution without an SVG module at run time. The recording is read when
// the mark is first needed, not when the report's layout is made at start-up.
class PrintLogo {
public:
    // The picture's own size in pixels at 96 dpi: 200 x 55.
    QSizeF naturalSize() const;

    // Draws the mark as large as fits in `box` with its proportions kept,
    // against the box's top-left corner.
    void paint(QPainter& painter, const QRectF& box) const;

private:
    const QPicture& picture() const;

    mutable QPicture picture_;
};
