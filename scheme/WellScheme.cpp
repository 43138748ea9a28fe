#include "scheme/WellScheme.h"

#include "scheme/Canvas.h"
#include "scheme/RowScan.h"
#include "scheme/SchemeColours.h"

#include <algorithm>
#include <cmath>

namespace scheme {

namespace {

constexpr double kPixelsPerMetre = 100;
constexpr int kThinPen = 1;
constexpr int kThickPen = 2;

// A coordinate: the value of its whole expression truncated toward zero. Values
// far beyond any image are held at ±2^30, where they are clipped all the same.
int px(double value)
{
    constexpr double kLimit = 1 << 30;
    return static_cast<int>(std::trunc(std::clamp(value, -kLimit, kLimit)));
}

bool isBlack(std::optional<QRgb> pixel) { return pixel && (*pixel & RGB_MASK) == 0; }

// The scheme's lengths in pixels, untruncated, from the stored floats. A float
// times 100 is exact in double, so half of such a length is exactly 50 times
// the float, and the expressions below add up in the order they are written.
struct Geometry {
    Geometry(const calc::FlotationCase& c, const DrawingState& state)
        : x0(state.drawOriginX),
          y0(state.drawOriginY),
          d(kPixelsPerMetre * c.diameterTelescope),
          D(kPixelsPerMetre * c.diameterOuter),
          H(kPixelsPerMetre * c.wellHeight),
          H0(kPixelsPerMetre * c.waterLevel),
          hTel(kPixelsPerMetre * c.heightTelescope),
          hKon(kPixelsPerMetre * c.heightCone),
          hV(kPixelsPerMetre * c.heightCylinder),
          xR(x0 + d),
          xL(x0 - (D - d)),
          yT(y0 + hTel),
          yC(y0 + hTel + hKon),
          yB(y0 + H),
          yS(y0 + hTel + hKon + hV),
          yW(y0 + H0)
    {
    }

    double x0, y0;  // left edge of the telescope; the ground surface
    double d, D, H, H0, hTel, hKon, hV;  // 100 × the record's lengths
    double xR;  // right wall of the whole well
    double xL;  // left wall of the cylindrical part
    double yT;  // bottom of the telescope
    double yC;  // bottom of the cone
    double yB;  // bottom of the well
    double yS;  // bottom of the well as the sum of its parts
    double yW;  // groundwater level
};

class SchemePainter {
public:
    SchemePainter(QImage& image, const calc::FlotationCase& c, const SchemeStyle& style,
                  DrawingState& state, int scale)
        : c_(c),
          canvas_(image, style.labelFont, scale),
          g_(c, state),
          state_(state),
          buttonFace_(style.buttonFace.rgb()),
          soil_(soilColour(style.soilColourFactor)),
          width_(canvas_.width())
    {
        canvas_.setTextColour(QColor::fromRgb(kBlack));
    }

    // The order matters: the row scans find the well's black outline and must
    // run before any later black line is drawn across their rows.
    void paint()
    {
        paintBackgroundGroundAndWell();
        paintDrySoil();
        paintWetSoil();
        paintWaterLine();
        paintHeightDimensions();
        paintWaterDepthDimension();
        paintDiameterDimensions();
    }

private:
    void pen(QRgb colour, int width)
    {
        canvas_.setPenColour(QColor::fromRgb(colour));
        canvas_.setPenWidth(width);
    }
    void brush(QRgb colour) { canvas_.setBrushColour(QColor::fromRgb(colour)); }
    void line(int x1, int y1, int x2, int y2)
    {
        canvas_.moveTo(x1, y1);
        canvas_.lineTo(x2, y2);
    }

    // Scans the rows trunc(base + k), k = 0, 1, … while k <= limit. Rows
    // outside the image change nothing, so only the rows inside are visited.
    void scanRows(double base, double limit, QRgb colour)
    {
        const int height = canvas_.height();
        double k = base < 0 ? std::max(0.0, std::min(std::floor(-base) - 2, limit)) : 0.0;
        for (int visited = 0; k <= limit && visited <= height + 2; k += 1, ++visited) {
            const double row = std::trunc(base + k);
            if (row >= height)
                break;
            if (row >= 0)
                canvas_.scanRowUntilBlack(static_cast<int>(row), colour);
        }
    }

    void paintBackgroundGroundAndWell()
    {
        brush(buttonFace_);
        canvas_.fillRect(0, 0, width_, canvas_.height());

        brush(kWhite);
        pen(kBlack, kThinPen);
        line(0, px(g_.y0), width_, px(g_.y0));

        pen(kBlack, kThickPen);
        state_.wellOutline = {QPoint(px(g_.x0), px(g_.y0)), QPoint(px(g_.xR), px(g_.y0)),
                              QPoint(px(g_.xR), px(g_.yB)), QPoint(px(g_.xL), px(g_.yB)),
                              QPoint(px(g_.xL), px(g_.yC)), QPoint(px(g_.x0), px(g_.yT)),
                              QPoint(px(g_.x0), px(g_.y0))};
        canvas_.polygon(state_.wellOutline);

        // Seams between telescope and cone, and between cone and cylinder.
        line(px(g_.x0), px(g_.yT), px(g_.xR), px(g_.yT));
        line(px(g_.xL), px(g_.yC), px(g_.xR), px(g_.yC));
    }

    // Dry soil: left of the well by row scans from the ground line down to the
    // water line, right of it as a rectangle.
    void paintDrySoil()
    {
        scanRows(g_.y0, g_.H0, soil_);
        pen(kBlack, kThinPen);
        brush(soil_);
        canvas_.rectangle(px(g_.xR), px(g_.y0), width_, px(g_.yW));
        canvas_.textOut(10, px(g_.H0 + g_.y0 - 15), QStringLiteral("УГВ"));
    }

    // Water-saturated soil: from the water line down to the bottom of the well.
    void paintWetSoil()
    {
        scanRows(g_.H0 + g_.y0, g_.hTel + g_.hKon + g_.hV - g_.H0, kSkyBlue);
        brush(kSkyBlue);
        canvas_.rectangle(px(g_.xR), px(g_.yW), width_, px(g_.yS));
    }

    // The groundwater line: on the left it runs pixel by pixel up to the first
    // black pixel of its row, the well's wall; on the right to the image edge.
    void paintWaterLine()
    {
        pen(kRed, kThickPen);
        const int y = px(g_.yW);
        canvas_.moveTo(0, y);
        for (int x = 0; x < kRowScanPixels; ++x) {
            if (isBlack(canvas_.pixel(x, y)))
                break;
            canvas_.lineTo(x, y);
        }
        line(px(g_.xR), y, width_, y);
    }

    // The bottom level on the left, the two vertical dimension lines on the
    // right of the well and the labels of H and of the parts. A label sits on
    // the soil colour when the water line lies below it, on sky blue otherwise.
    void paintHeightDimensions()
    {
        pen(kBlack, kThinPen);
        line(0, px(g_.yB), px(g_.xL), px(g_.yB));
        line(px(g_.xR + 60), px(g_.y0), px(g_.xR + 60), px(g_.yB));
        line(px(g_.xR + 15), px(g_.y0), px(g_.xR + 15), px(g_.yB));

        const double halfH = g_.H / 2, halfTel = g_.hTel / 2, halfKon = g_.hKon / 2,
                     halfV = g_.hV / 2;
        labelBackground(g_.H0 + 10 > halfH + g_.y0 - 10);
        canvas_.textOut(px(g_.xR + 65), px(halfH + g_.y0 - 10), QStringLiteral("H"));

        if (c_.heightTelescope > 0) {
            labelBackground(g_.H0 > halfTel + g_.y0 - 5);
            line(px(g_.xR), px(g_.yT), px(g_.xR + 20), px(g_.yT));
            canvas_.textOut(px(g_.xR + 20), px(halfTel + g_.y0 - 5), QStringLiteral("h_тел"));
        }
        if (c_.heightCone > 0) {
            labelBackground(g_.H0 > g_.hTel + g_.y0 + halfKon - 5);
            line(px(g_.xR), px(g_.yC), px(g_.xR + 20), px(g_.yC));
            canvas_.textOut(px(g_.xR + 20), px(g_.hTel + g_.y0 + halfKon - 5),
                            QStringLiteral("h_кон"));
        }
        if (c_.heightCylinder > 0) {
            labelBackground(g_.H0 + 10 > g_.hTel + g_.y0 + g_.hKon + halfV - 10);
            canvas_.textOut(px(g_.xR + 22), px(g_.hTel + g_.y0 + g_.hKon + halfV),
                            QStringLiteral("h_в"));
        }
    }

    void labelBackground(bool onDrySoil) { brush(onDrySoil ? soil_ : kSkyBlue); }

    // Depth of the water line, halfway between the image's left edge and the
    // cylinder.
    void paintWaterDepthDimension()
    {
        brush(soil_);
        const int x = px(g_.xL * 0.5);
        line(x, px(g_.y0), x, px(g_.yW));
        canvas_.textOut(px(g_.xL * 0.5 - 20), px(g_.H0 / 2 + g_.y0), QStringLiteral("Ho"));
    }

    // d above the ground and D below the bottom: 15-px extension lines, the
    // dimension line 10 px from the well.
    void paintDiameterDimensions()
    {
        brush(buttonFace_);
        pen(kBlack, kThinPen);
        const int top = px(g_.y0 - 15);
        line(px(g_.x0), px(g_.y0), px(g_.x0), top);
        line(px(g_.xR), px(g_.y0), px(g_.xR), top);
        line(px(g_.x0), px(g_.y0 - 10), px(g_.xR), px(g_.y0 - 10));
        canvas_.textOut(px(g_.d / 2 + g_.x0 - 5), px(g_.y0 - 23), QStringLiteral("d"));

        line(px(g_.xL), px(g_.yB), px(g_.xL), px(g_.yB + 15));
        line(px(g_.xR), px(g_.yS), px(g_.xR), px(g_.yS + 15));
        line(px(g_.xL), px(g_.yB + 10), px(g_.xR), px(g_.yB + 10));
        canvas_.textOut(px(g_.xL + 45.0 * c_.diameterOuter), px(g_.yB + 12), QStringLiteral("D"));
    }

    const calc::FlotationCase& c_;
    Canvas canvas_;
    const Geometry g_;
    DrawingState& state_;
    const QRgb buttonFace_;
    const QRgb soil_;
    const int width_;
};

}  // namespace

void DrawWellScheme(QImage& image, const calc::FlotationCase& c, const SchemeStyle& style,
                    DrawingState& state, int scale)
{
    SchemePainter(image, c, style, state, scale).paint();
}

}  // namespace scheme
