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
// (whatever `style`'s background), without the empty rows below it, and as
// sharp as print: the window's drawing at reportPictureScale times its
// pixels across and down, drawn at that resolution (DrawWellScheme), with
// that device pixel ratio, so that its size in the drawing's own pixels
// (QImage::deviceIndependentSize) is the window's.
SchemePicture drawReportSchemePicture(const calc::InputTexts& texts, SchemeStyle style);

// The pixels a report's picture has for each of the drawing's, across and
// down: four (384 dpi on paper, where the drawing is shown a pixel a 1/96
// inch), fewer for a drawing `drawnHeight` rows high that a report page
// shows smaller, no fewer than it then needs for 384 dpi, and at least one.
int reportPictureScale(int drawnHeight);

// The picture without the rows of `background` below the drawing (a well of
// 2 m leaves some 700 of its 1000 rows empty), keeping a margin of a few of
// the drawing's rows, each `scale` rows of the picture. A picture with
// nothing drawn on it stays as it is.
QImage withoutEmptyRowsBelow(const QImage& picture, const QColor& background, int scale = 1);

}  // namespace scheme
