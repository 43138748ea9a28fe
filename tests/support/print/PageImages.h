#pragma once

#include <QImage>
#include <QRectF>

#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QTextDocument;
class TQRep;

namespace reportpage {
class PageDecoration;
}

// Report pages rendered to whole A4 images at a known resolution, and probes
// of them. Positions are in millimetres from the page's top-left corner.
namespace pageimages {

inline constexpr qreal kDpi = 150;

// The printable band and the text column, in page millimetres.
inline constexpr qreal kBandLeft = 10, kBandTop = 10, kBandRight = 200.06, kBandBottom = 287;
inline constexpr qreal kTextLeft = 13.53, kTextRight = 13.53 + 180.36;

int toPixels(qreal mm);
qreal toMillimetres(int pixels);

std::vector<QImage> render(const TQRep& layout, const QTextDocument& document,
                           const reportpage::PageDecoration* decoration = nullptr);

bool isInk(QRgb pixel);       // anything visibly darker or more coloured than paper
bool isLogoBlue(QRgb pixel);  // the blues of the maker's mark

// Pixels of `area` that match `test`.
int count(const QImage& page, const QRectF& area, const std::function<bool(QRgb)>& test);
// The smallest rectangle around the matching pixels of `area`, empty when none.
QRectF boundsOf(const QImage& page, const QRectF& area, const std::function<bool(QRgb)>& test);

// The runs of rows within `area` that hold ink, top to bottom, as
// (first row, last row) in millimetres.
std::vector<std::pair<qreal, qreal>> inkBands(const QImage& page, const QRectF& area);

// The lines ruled all the way across `area`: the middles of the runs of
// pixel rows (columns) that are ink from its left to its right (top to
// bottom) edge, in millimetres from the page's corner, top to bottom (left
// to right).
std::vector<qreal> ruledRows(const QImage& page, const QRectF& area);
std::vector<qreal> ruledColumns(const QImage& page, const QRectF& area);

}  // namespace pageimages
