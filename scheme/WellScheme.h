#pragma once

#include "scheme/DrawingState.h"
#include "scheme/SchemeStyle.h"

#include "calc/FlotationCase.h"

#include <QImage>

namespace scheme {

// Paints the dimensioned side view of the well over the whole image at 100 px
// per metre: the ground line, the well's outline (telescope, cone, cylindrical
// part) with its seams, the dry soil and the water-saturated soil left and
// right of the well, the red groundwater line, and the dimensions "H", "h_тел",
// "h_кон", "h_в", "Ho", "d" and "D".
//
// Reads H, H0, d, D, h_тел, h_кон and h_в from the record (converted, accepted
// by the input check, h_в computed) and the origin from `state`; writes the
// outline it drew into `state`. Every coordinate is its expression evaluated
// in double from the stored floats and truncated toward zero once. The image
// is converted to Format_RGB32 if it is in another format. At a `scale`
// above 1 the image holds that many of its pixels across and down for each
// pixel of the drawing, which is drawn at the image's finer resolution
// (Canvas.h): the picture of a printed report.
void DrawWellScheme(QImage& image, const calc::FlotationCase& c, const SchemeStyle& style,
                    DrawingState& state, int scale = 1);

}  // namespace scheme
