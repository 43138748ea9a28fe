#include "scheme/SchemePicture.h"

#include "scheme/SchemeDescription.h"

#include <algorithm>

namespace scheme {

namespace {

constexpr int kMarginBelowRows = 10;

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
    SchemePicture picture = drawSchemePicture(texts, style);
    if (picture.plan.accepted())
        picture.image = withoutEmptyRowsBelow(picture.image, style.buttonFace);
    return picture;
}

QImage withoutEmptyRowsBelow(const QImage& picture, const QColor& background)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb colour = background.rgb();
    int bottom = image.height() - 1;
    while (bottom >= 0 && rowIs(image, bottom, colour))
        --bottom;
    if (bottom < 0)
        return picture;
    return image.copy(0, 0, image.width(), std::min(image.height(), bottom + 1 + kMarginBelowRows));
}

}  // namespace scheme
