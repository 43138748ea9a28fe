#pragma once

#include "scheme/SchemeCommand.h"

#include <QColor>
#include <QImage>

#include <string>

namespace scheme {

// The drawing of a well as a picture of its own, for a file or a report,
// made from the inputs' texts exactly as the window draws them (the drawing
// command's own conversions and input check): an image 489 px wide and
// 1000 px high, taller for a well deeper than 6 m, on `style`'s background.
struct SchemePicture {
    SchemePlan plan;          // a refusal leaves the rest empty
    QImage image;
    std::string description;  // describeScheme of the drawn well
};

// Throws what drawSchemeFromInputs throws.
SchemePicture drawSchemePicture(const calc::InputTexts& texts, const SchemeStyle& style);

// The picture of the well for a report: drawn on the white of the paper
// (whatever `style`'s background), without the empty rows below it.
SchemePicture drawReportSchemePicture(const calc::InputTexts& texts, SchemeStyle style);

// The picture without the rows of `background` below the drawing (a well of
// 2 m leaves some 700 of its 1000 rows empty), keeping a margin of a few
// rows. A picture with nothing drawn on it stays as it is.
QImage withoutEmptyRowsBelow(const QImage& picture, const QColor& background);

}  // namespace scheme
