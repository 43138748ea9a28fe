#include "cli/SchemePictures.h"

#include "welltable/ColumnLayout.h"
#include "cli/PngFiles.h"

#include "calc/Presets.h"
#include "scheme/SchemeCommand.h"

namespace cli {

namespace {

// The window's button face on a light desktop theme.
const QColor kBackground(0xF0, 0xF0, 0xF0);

}  // namespace

SchemePictures::SchemePictures(OutputFolder& folder) : folder_(folder)
{
    style_.buttonFace = kBackground;
}

std::optional<std::string> SchemePictures::make(const welltable::RowOutcome& outcome)
{
    scheme::SchemeStyle style = style_;
    style.soilColourFactor =
        outcome.inputs->freeSoil ? calc::presets::kFreeSoilColourFactor : calc::presets::kSandColourFactor;
    QImage image(scheme::kInitialImageWidth, scheme::kInitialImageHeight, QImage::Format_RGB32);
    image.fill(style.buttonFace);
    calc::FlotationCase record;
    scheme::DrawingState drawing;
    try {
        const scheme::SchemePlan plan =
            scheme::drawSchemeFromInputs(image, record, outcome.inputs->texts, style, drawing);
        if (!plan.accepted())
            return "рисунок: " + plan.check.message;
        writeRowPicture(folder_, outcome, image);
    } catch (const std::runtime_error& e) {
        // A conversion or floating-point error, a well too tall to draw, a
        // file that cannot be written.
        return "рисунок: " + std::string(e.what());
    }
    return std::nullopt;
}

}  // namespace cli
