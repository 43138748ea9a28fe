#pragma once

#include "scheme/DrawingState.h"
#include "scheme/SchemeStyle.h"

#include "calc/FlotationCase.h"
#include "calc/InputCheck.h"
#include "calc/InputTexts.h"

#include <QImage>

#include <optional>
#include <stdexcept>

namespace scheme {

// The image of the main window at start, and the one the batch checker
// starts every well from.
inline constexpr int kInitialImageWidth = 489;
inline constexpr int kInitialImageHeight = 1000;
// The tallest image a drawing makes: a well of up to 326 m.
inline constexpr int kMaxImageHeight = 32767;

// A drawing that cannot be made: the well is too tall for an image, or the
// memory for the image cannot be had. The message is for the user.
class SchemeError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The error for an image of `imageHeight` rows whose memory cannot be had.
SchemeError imageMemoryError(int imageHeight);

// What the drawing command asks of the window once its steps have run.
struct SchemePlan {
    // The input check's verdict. When it refuses the inputs, its message is
    // shown and the image, the scroll bar and the button stay as they were.
    calc::InputCheckResult check;
    // The image's new height; nothing when it keeps its height.
    std::optional<int> imageHeight;
    // Whether the scroll box shows its vertical scroll bar.
    bool verticalScrollBar = false;
    // How far down the image the drawing reaches, in rows: a window that
    // shows less of the image than that must let the user scroll to it.
    int drawnHeight = 0;

    bool accepted() const { return check.status == calc::kInputsAccepted; }
};

// The steps of the drawing command before it paints:
//  1-3. calc::readCheckedGeometry: converts d, D, h_тел, h_кон, h_кин, h_кол,
//     H0 and H, in this order, runs the input check, and stops there when it
//     refuses the inputs; otherwise computes h_в and the ring count;
//  4. sets the origin in `state`: x0 = 0.35 × imageWidth + 10 × D, y0 = 30;
//  5. plans the image: a well higher than 6 m makes it trunc(100·H + 80) px
//     high with the vertical scroll bar shown; otherwise the height stays and
//     the scroll bar is hidden. Either way the drawing reaches that far down.
// Throws calc::ConversionError for a text that is not a number,
// calc::FloatingPointError (a ring height of 0, for one), and SchemeError for
// an image taller than kMaxImageHeight; `state` changes only when the plan is
// accepted.
SchemePlan prepareWellScheme(calc::FlotationCase& c, const calc::InputTexts& texts,
                             int imageWidth, DrawingState& state);

// The drawing command without its window, for the window and the batch
// checker alike: prepareWellScheme, then the image made as high as planned,
// then DrawWellScheme. A refused input or an error leaves the image and
// `state` as they were.
SchemePlan drawSchemeFromInputs(QImage& image, calc::FlotationCase& c,
                                const calc::InputTexts& texts, const SchemeStyle& style,
                                DrawingState& state);

}  // namespace scheme
