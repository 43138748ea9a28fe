#pragma once

#include <QRectF>
#include <QSizeF>

#include <memory>

class QPainter;
class QSvgRenderer;

// The maker's mark at the top of the report, drawn from its vector source so
// that it stays sharp at any printer resolution.
class PrintLogo {
public:
    PrintLogo();
    PrintLogo(PrintLogo&&) noexcept;
    PrintLogo& operator=(PrintLogo&&) noexcept;
    ~PrintLogo();

    // The picture's own size in pixels at 96 dpi: 200 x 55.
    QSizeF naturalSize() const;

    // Draws the mark as large as fits in `box` with its proportions kept,
    // against the box's top-left corner.
    void paint(QPainter& painter, const QRectF& box) const;

private:
    std::unique_ptr<QSvgRenderer> renderer_;
};
