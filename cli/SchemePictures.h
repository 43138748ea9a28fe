#pragma once

#include "welltable/RowOutcome.h"
#include "cli/SafeFileNames.h"
#include "scheme/SchemeStyle.h"

namespace cli {

// The well's scheme as a PNG for each computed row, drawn from the row's texts
// exactly as the window draws it (its own conversions and input check) on an
// image 489 px wide that grows for wells higher than 6 m, with the soil colour
// of the row's soil type. The file is named after the row (see
// safeFileStem). Needs a QGuiApplication for the labels' font.
class SchemePictures : public welltable::RowFileMaker {
public:
    explicit SchemePictures(OutputFolder& folder);
    void begin() override { folder_.create(); }
    std::optional<std::string> make(const welltable::RowOutcome& outcome) override;

private:
    OutputFolder& folder_;
    scheme::SchemeStyle style_;
};

}  // namespace cli
