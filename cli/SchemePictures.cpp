#include "cli/SchemePictures.h"

#include "welltable/ColumnLayout.h"
#include "cli/PngFiles.h"

#include "calc/Presets.h"
#include "scheme/SchemePicture.h"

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
    try {
        const scheme::SchemePicture picture = scheme::drawSchemePicture(outcome.inputs->texts, style);
        if (!picture.plan.accepted())
            return "рисунок: " + picture.plan.check.message;
        writeRowPicture(folder_, safeFileStem(outcome.name, outcome.line), picture.image);
    } catch (const std::runtime_error& e) {
        // A conversion or floating-point error, a well too tall to draw, a
        // file that cannot be written.
        return "рисунок: " + std::string(e.what());
    }
    return std::nullopt;
}

}  // namespace cli
