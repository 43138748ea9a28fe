/*
 * Turns the input texts into a picture of the well. PrepareWellScheme converts and checks the
 * texts, then plans the image height and the drawing origin without touching an image;
 * DrawSchemeFromInputs follows that plan, resizing the image if needed, and draws. Refused inputs
 * come back as a plan that is not accepted, while a well too high for the image or a lack of
 * memory throws SchemeError.
 */
#include "SchemeCommand.h"

#include "WellScheme.h"

#include "CheckedArithmetic.h"
#include "ComputeFlotation.h"
#include "NumberText.h"

#include <cmath>

namespace scheme {

namespace {

constexpr float kOriginY = 30;
constexpr float kScrollingWellHeight = 6;  // m; a higher well makes the image taller

void convertGeometry(calc::FlotationCase& c, const calc::InputTexts& texts)
{
    using namespace calc::well_row;
    using calc::parseStoredNumber;
    c.diameterTelescope = parseStoredNumber(texts.well[diameterTelescope]);
    c.diameterOuter = parseStoredNumber(texts.well[diameterOuter]);
    c.heightTelescope = parseStoredNumber(texts.well[heightTelescope]);
    c.heightCone = parseStoredNumber(texts.well[heightCone]);
    c.heightKineta = parseStoredNumber(texts.well[heightKineta]);
    c.heightRing = parseStoredNumber(texts.well[heightRing]);
    c.waterLevel = parseStoredNumber(texts.waterLevel);
    c.wellHeight = parseStoredNumber(texts.wellHeight);
}

// The image is made 100·H + 80 px high, so that the bottom and the "D"
// dimension below it fit.
int imageHeightFor(float wellHeight)
{
    // Compared as a double before the cast, so a huge height is refused rather than overflowing
    // int. A well of 7.5 m gives 750 + 80 = 830 pixels.
    const double height = std::trunc(100.0 * wellHeight + 80);
    if (height > kMaxImageHeight) {
        throw SchemeError("Колодец высотой " + calc::generalNumberText(wellHeight) +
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

SchemePlan PrepareWellScheme(calc::FlotationCase& c, const calc::InputTexts& texts,
                             int imageWidth, DrawingState& state)
{
    SchemePlan plan;
    c.inputStatus = calc::kInputsAccepted;
    // Conversion comes before the check because CheckInputs takes the converted height and water
    // level. The case therefore holds the new values even when the inputs are refused.
    convertGeometry(c, texts);
    plan.check = calc::CheckInputs(c.wellHeight, c.waterLevel, texts);
    if (!plan.accepted()) {
        c.inputStatus = plan.check.status;
        return plan;
    }
    calc::ComputeCylinderAndRings(c);

    // An image 400 pixels wide and an outer diameter of 1 put the origin at 140 + 10 = 150.
    const float originX = calc::storeAsFloat(0.35 * imageWidth + 10.0 * c.diameterOuter);
    // At exactly 6 m the plan still names no height, and the image keeps the one it has. The state
    // is written only after imageHeightFor, which may throw.
    if (c.wellHeight > kScrollingWellHeight) {
        plan.imageHeight = imageHeightFor(c.wellHeight);
        plan.verticalScrollBar = true;
    }
    state.drawOriginX = originX;
    state.drawOriginY = kOriginY;
    return plan;
}

SchemePlan DrawSchemeFromInputs(QImage& image, calc::FlotationCase& c,
                                const calc::InputTexts& texts, const SchemeStyle& style,
                                DrawingState& state)
{
    // Planning works on a copy, so the caller's state stays unchanged if the inputs are refused or
    // the new image cannot be made.
    DrawingState planned = state;
    const SchemePlan plan = PrepareWellScheme(c, texts, image.width(), planned);
    if (!plan.accepted())
        return plan;
    if (plan.imageHeight && *plan.imageHeight != image.height()) {
        QImage resized(image.width(), *plan.imageHeight, QImage::Format_RGB32);
        // QImage reports a failed allocation by being null, not by throwing. The old image is
        // replaced only after this test.
        if (resized.isNull())
            throw imageMemoryError(*plan.imageHeight);
        image = std::move(resized);
    }
    state = planned;
    DrawWellScheme(image, c, style, state);
    return plan;
}

}  // namespace scheme
