#include "scheme/SchemeCommand.h"

#include "scheme/WellScheme.h"

#include "calc/CheckedArithmetic.h"
#include "calc/InputReading.h"
#include "calc/NumberText.h"

#include <cmath>

namespace scheme {

namespace {

constexpr float kOriginY = 30;
constexpr float kScrollingWellHeight = 6;  // m; a higher well makes the image taller

// The image is made 100·H + 80 px high, so that the bottom and the "D"
// dimension below it fit.
int imageHeightFor(float wellHeight)
{
    const double height = std::trunc(100.0 * wellHeight + 80);
    if (height > kMaxImageHeight) {
        throw SchemeError("Колодец высотой " + calc::GeneralNumberText(wellHeight) +
                          " м не помещается на рисунок: рисунок строится для колодцев "
                          "высотой не более " +
                          std::to_string((kMaxImageHeight - 80) / 100) + " м");
    }
    return static_cast<int>(height);
}

}  // namespace

SchemeError imageMemoryError(int imageHeight)
{
    return SchemeError("Недостаточно памяти для рисунка колодца высотой " +
                       std::to_string(imageHeight) + " пикселей");
}

SchemePlan prepareWellScheme(calc::FlotationCase& c, const calc::InputTexts& texts,
                             int imageWidth, DrawingState& state)
{
    SchemePlan plan;
    plan.check = calc::readCheckedGeometry(c, texts);
    if (!plan.accepted())
        return plan;

    const float originX = calc::storeAsFloat(0.35 * imageWidth + 10.0 * c.diameterOuter);
    plan.drawnHeight = imageHeightFor(c.wellHeight);
    if (c.wellHeight > kScrollingWellHeight) {
        plan.imageHeight = plan.drawnHeight;
        plan.verticalScrollBar = true;
    }
    state.drawOriginX = originX;
    state.drawOriginY = kOriginY;
    return plan;
}

SchemePlan drawSchemeFromInputs(QImage& image, calc::FlotationCase& c,
                                const calc::InputTexts& texts, const SchemeStyle& style,
                                DrawingState& state)
{
    DrawingState planned = state;
    const SchemePlan plan = prepareWellScheme(c, texts, image.width(), planned);
    if (!plan.accepted())
        return plan;
    if (plan.imageHeight && *plan.imageHeight != image.height()) {
        QImage resized(image.width(), *plan.imageHeight, QImage::Format_RGB32);
        if (resized.isNull())
            throw imageMemoryError(*plan.imageHeight);
        image = std::move(resized);
    }
    state = planned;
    DrawWellScheme(image, c, style, state);
    return plan;
}

}  // namespace scheme
