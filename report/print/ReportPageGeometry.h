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

// The places of a page's parts, in millimetres from the band's top-left
// corner. The text runs from its top-left point down to its bottom on the
// first page and on every later one; whatever of it reaches beyond its width
// (a wide table) is shown as far as `reachLeft` and `reachRight`.
struct PagePlan {
    QRectF logo;  // first page only, as the rule
    QRectF rule;
    QPointF firstPageText;
    QPointF laterPageText;
    qreal textWidth = 0;
    qreal firstPageTextBottom = 0;
    qreal laterPageTextBottom = 0;
    qreal reachLeft = 0;
    qreal reachRight = 0;
};

// The plain page of `layout`: the places above, the text down to the bottom
// of the band and reaching across all of it.
PagePlan plainPagePlan(const QPageLayout& layout);

// A page plan's places in the pixels of one paint device, whose origin is
// the top-left corner of the printable area of the page `layout` describes.
struct PageFrame : PagePlan {
    QSizeF printable;

    static PageFrame forDevice(qreal dpiX, qreal dpiY, const QPageLayout& layout,
                               const PagePlan& plan);

    qreal firstPageTextHeight() const { return firstPageTextBottom - firstPageText.y(); }
    qreal laterPageTextHeight() const { return laterPageTextBottom - laterPageText.y(); }

    // The whole paper, in millimetres.
    QSizeF pageMm() const { return pageMm_; }
    // A place given in millimetres from the page's own top-left corner, and a
    // length in millimetres, in the device's pixels.
    QRectF onPage(const QRectF& pageMm) const;
    QPointF onPage(const QPointF& pageMm) const;
    qreal pixels(qreal mm) const { return mm * pixelsPerMmY_; }

private:
    QSizeF pageMm_;
    QPointF bandOriginMm_;  // the band's top-left corner on the page
    qreal pixelsPerMmX_ = 0;
    qreal pixelsPerMmY_ = 0;
};

}  // namespace reportpage
