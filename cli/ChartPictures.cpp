/*
 * Draws the stability chart of one computed row and saves it as a PNG; a returned text, starting
 * with «график: », says why that failed, and an empty result means success.
 */
#include "cli/ChartPictures.h"

#include "welltable/ColumnLayout.h"
#include "cli/PngFiles.h"

#include "chart/StabilityChartPainter.h"
#include "design/StabilityChart.h"
#include "design/WellEvaluation.h"

#include <stdexcept>

namespace cli {

namespace {

constexpr qreal kChartPixelRatio = 2;

}  // namespace

std::optional<std::string> ChartPictures::make(const welltable::RowOutcome& outcome)
{
    // Only std::runtime_error becomes the row's message; std::bad_alloc passes through.
    try {
        // Needs a row whose inputs were read: outcome.inputs must not be null.
        const design::PreparedWell prepared = design::prepareWell(outcome.inputs->texts);
        if (!prepared.well)
            return "график: " + prepared.refusal;
        const QImage image =
            chart::renderStabilityChart(design::chartStability(*prepared.well), chart::kChartImageSize,
                                        kChartPixelRatio);
        if (image.isNull())
            return std::string("график: не хватает памяти для рисунка");
        writeRowPicture(folder_, safeFileStem(outcome.name, outcome.line) + kChartNameEnding, image);
    } catch (const std::runtime_error& e) {
        // A file that cannot be written or encoded.
        return "график: " + std::string(e.what());
    }
    return std::nullopt;
}

}  // namespace cli
