#include "scheme/SchemePicture.h"

#include "scheme/SchemeDescription.h"
#include "scheme/WellScheme.h"

#include <algorithm>

namespace scheme {

namespace {

constexpr int kMarginBelowRows = 10;
// Four pixels a 1/96 inch: 384 dpi, finer than print shows.
constexpr int kReportScale = 4;
// The tallest a report shows a drawing, in its pixels (a 1/96 inch each):
// 225 mm, as the appendix holds it.
constexpr int kTallestShownRows = 850;

bool rowIs(const QImage& image, int y, QRgb colour)
{
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    return std::all_of(row, row + image.width(), [colour](QRgb pixel) { return pixel == colour; });
}

}  // namespace

SchemePicture drawSchemePicture(const calc::InputTexts& texts, const SchemeStyle& style)
{
    SchemePicture picture;
    QImage image(kInitialImageWidth, kInitialImageHeight, QImage::Format_RGB32);
    if (image.isNull())
        throw imageMemoryError(kInitialImageHeight);
    image.fill(style.buttonFace);
    calc::FlotationCase record;
    DrawingState drawing;
    picture.plan = drawSchemeFromInputs(image, record, texts, style, drawing);
    if (picture.plan.accepted()) {
        picture.image = std::move(image);
        picture.description = describeScheme(record);
    }
    return picture;
}

SchemePicture drawReportSchemePicture(const calc::InputTexts& texts, SchemeStyle style)
{
    style.buttonFace = Qt::white;
    SchemePicture picture;
    calc::FlotationCase record;
    DrawingState drawing;
    picture.plan = prepareWellScheme(record, texts, kInitialImageWidth, drawing);
    if (!picture.plan.accepted())
        return picture;
    // The window's image, each of its pixels `scale` × `scale` of this one's.
    const int rows = picture.plan.imageHeight.value_or(kInitialImageHeight);
    const int scale = reportPictureScale(picture.plan.drawnHeight);
    QImage image(kInitialImageWidth * scale, rows * scale, QImage::Format_RGB32);
    if (image.isNull())
        throw imageMemoryError(rows);
    DrawWellScheme(image, record, style, drawing, scale);
    picture.image = withoutEmptyRowsBelow(image, style.buttonFace, scale);
    picture.image.setDevicePixelRatio(scale);
    picture.description = describeScheme(record);
    return picture;
}

int reportPictureScale(int drawnHeight)
{
    if (drawnHeight <= kTallestShownRows)
        return kReportScale;
    const int needed = (kReportScale * kTallestShownRows + drawnHeight - 1) / drawnHeight;
    return std::max(needed, 1);
}

QImage withoutEmptyRowsBelow(const QImage& picture, const QColor& background, int scale)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb colour = background.rgb();
    int bottom = image.height() - 1;
    while (bottom >= 0 && rowIs(image, bottom, colour))
        --bottom;
    if (bottom < 0)
        return picture;
    // Whole rows of the drawing, each `scale` of the picture's.
    const int drawnRows = (bottom + scale) / scale * scale;
    return image.copy(0, 0, image.width(),
                      std::min(image.height(), drawnRows + kMarginBelowRows * scale));
}

}  // namespace scheme
