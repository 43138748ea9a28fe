#pragma once

#include "welltable/RowOutcome.h"
#include "cli/SafeFileNames.h"

namespace cli {

// What ends a chart's file name after the row's name: «К-1 — график.png»,
// a name of its own beside the drawing «К-1.png» in the same folder.
inline constexpr const char* kChartNameEnding = " — график";

// The chart of n_вс over the groundwater level (chart/StabilityChartPainter.h)
// as a PNG for each computed row: 600 × 360 px drawn at twice the pixels, so
// that it prints sharp at the same size. The file is named after the row (see
// safeFileStem) and kChartNameEnding. Needs a QGuiApplication for the labels'
// font.
class ChartPictures : public welltable::RowFileMaker {
public:
    explicit ChartPictures(OutputFolder& folder) : folder_(folder) {}
    void begin() override { folder_.create(); }
    std::optional<std::string> make(const welltable::RowOutcome& outcome) override;

private:
    OutputFolder& folder_;
};

}  // namespace cli
