#pragma once

#include <QPageLayout>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>

// Where things stand on a report page. The page is A4 portrait with 10 mm
// margins all round; inside the margins lies one band, 190.06 mm wide, and
// every position below is in millimetres from the band's top-left corner.
namespace reportpage {

QPageLayout pageLayout();

// First page only: the maker's logo at the top right and a rule under it.
inline constexpr QRectF logoMm{131.41, 0.0, 56.0, 14.55};
inline constexpr QRectF ruleMm{0.0, 16.76, 190.06, 0.44};

// The report text: under the rule on the first page, from the top of the
// band on every later page, always at the same left edge and width.
inline constexpr QPointF firstPageTextMm{3.53, 21.17};
inline constexpr QPointF laterPageTextMm{3.53, 0.0};
inline constexpr qreal textWidthMm = 180.36;

// The font of text that carries no font of its own.
inline constexpr const char* defaultFontFamily = "Arial";
inline constexpr qreal defaultFontPoints = 10.0;

// The same geometry in the pixels of one paint device, whose origin is the
// top-left corner of the printable area of the page `layout` describes.
struct PageFrame {
    QSizeF printable;
    QRectF logo;
    QRectF rule;
    QPointF firstPageText;
    QPointF laterPageText;
    qreal textWidth = 0;

    static PageFrame forDevice(qreal dpiX, qreal dpiY, const QPageLayout& layout);

    qreal firstPageTextHeight() const { return printable.height() - firstPageText.y(); }
    qreal laterPageTextHeight() const { return printable.height() - laterPageText.y(); }
};

}  // namespace reportpage
