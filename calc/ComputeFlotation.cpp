#include "calc/ComputeFlotation.h"

#include "calc/CheckedArithmetic.h"

#include <cmath>

namespace calc {

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kQuarterPi = kPi / 4;  // exact: the double closest to π/4
constexpr double kOneOver180 = 1.0 / 180.0;
constexpr double kRingThreshold = 0.2;
constexpr double kTonnesPerKilogram = 0.001;
constexpr double kKilonewtonsPerTonne = 9.8;

// The formulas below are written left to right as the engineering texts give
// them, every operand widened to double; a square is one factor (D·D).
inline double wide(float value) { return value; }

// tan of an angle in degrees.
double tanDegrees(double degrees) { return std::tan(degrees * kPi * kOneOver180); }

// Rankine's active earth pressure coefficient tan²(45° − φ/2).
double activePressureCoefficient(float frictionAngle)
{
    const double t = tanDegrees(45 - 0.5 * wide(frictionAngle));
    return t * t;
}

// Friction on a soil zone: the lateral earth pressure integrated over the zone,
// 0.5·K·γ·(2·depth at the top + zone height)·zone height, times the perimeter
// π·D and the friction coefficient tan(angle).
double zoneFriction(float angle, float coefficient, float unitWeight, double twiceTopDepth,
                    float zoneHeight, float diameter)
{
    return tanDegrees(angle) * (0.5 * wide(coefficient) * unitWeight *
                                (twiceTopDepth + zoneHeight) * zoneHeight * kPi * diameter);
}

// T1, the dry soil from the surface to depth z1: tan(φ)·(z1²·0.5·Ka·γ·π·D).
double topZoneFriction(const FlotationCase& c)
{
    const double z1 = c.zoneHeight1;
    return tanDegrees(c.frictionInner) *
           (z1 * z1 * 0.5 * c.earthPressureCoef * c.unitWeight * kPi * c.diameterOuter);
}

double reducedHeight(const FlotationCase& c)
{
    // h_пр = γ·H0 / γ': the dry layer above the water as a height of submerged soil.
    return divide(wide(c.unitWeight) * c.waterLevel, c.unitWeightGw);
}

void computeCommonSteps(FlotationCase& c)
{
    c.zoneHeight1 = storeAsFloat(wide(c.heightTelescope) + c.heightCone);
    c.zoneHeight2 = storeAsFloat(std::fabs(wide(c.zoneHeight1) - c.waterLevel));
    c.zoneHeight3 = storeAsFloat(wide(c.wellHeight) - c.waterLevel);
    computeCylinderAndRings(c);
    // G_k = ((m_кин + m_доп + N·m_кол + m_кон)·0.001)·9.8
    c.wellWeight = storeAsFloat(
        ((wide(c.massKineta) + c.extraMass + wide(c.ringCount) * c.massRing + c.massCone) *
         kTonnesPerKilogram) *
        kKilonewtonsPerTonne);
    c.reducedHeight = storeAsFloat(reducedHeight(c));
}

void storeTotalFriction(FlotationCase& c)
{
    c.frictionForce =
        storeAsFloat(wide(c.frictionForce1) + c.frictionForce2 + c.frictionForce3);
}

// Water level in the telescope.
void computeWaterZone1(FlotationCase& c)
{
    c.waterZone = 1;
    c.reportSectionLine = 44;
    c.reportSectionLength = 38;
    c.earthPressureCoef = storeAsFloat(activePressureCoefficient(c.frictionInner));
    c.zoneHeight1 = c.waterLevel;
    c.frictionForce1 = storeAsFloat(topZoneFriction(c));
    c.earthPressureCoefGw = storeAsFloat(activePressureCoefficient(c.frictionInnerGw));
    c.reducedHeight = storeAsFloat(reducedHeight(c));
    c.zoneHeight2 = storeAsFloat((wide(c.heightTelescope) + c.heightCone) - c.waterLevel);
    c.frictionForce2 = storeAsFloat(zoneFriction(c.frictionInnerGw, c.earthPressureCoefGw,
                                                 c.unitWeightGw, 2 * wide(c.reducedHeight),
                                                 c.zoneHeight2, c.diameterOuter));
    c.zoneHeight3 = c.heightCylinder;
    c.frictionForce3 = storeAsFloat(zoneFriction(
        c.frictionOuterGw, c.earthPressureCoefGw, c.unitWeightGw,
        2 * (wide(c.reducedHeight) + c.zoneHeight2), c.zoneHeight3, c.diameterOuter));
    storeTotalFriction(c);

    const double D = c.diameterOuter, d = c.diameterTelescope;
    const double z1 = c.zoneHeight1, z2 = c.zoneHeight2;
    // G_гр = π/4·[(D² − d²)·γ·z1 + (z2·D² − (h_тел − z1)·d² − (D² + d² + d·D)·h_кон/3)·γ']
    c.soilWeight = storeAsFloat(
        kQuarterPi *
        ((D * D - d * d) * c.unitWeight * z1 +
         (z2 * (D * D) - (c.heightTelescope - z1) * (d * d) -
          (D * D + d * d + d * D) * c.heightCone / 3) *
             c.unitWeightGw));
    // F = 0.25·γw·π·[(D² + d² + D·d)·h_кон/3 + (h_тел − z1)·d² + h_в·D²]
    c.buoyancyForce = storeAsFloat(0.25 * c.waterUnitWeight * kPi *
                                   ((D * D + d * d + D * d) * c.heightCone / 3 +
                                    (c.heightTelescope - z1) * (d * d) +
                                    c.heightCylinder * (D * D)));
}

// Water level in the conical part.
void computeWaterZone2(FlotationCase& c)
{
    c.waterZone = 2;
    c.reportSectionLine = 84;
    c.reportSectionLength = 40;
    c.reportLineShift = 1;
    c.zoneHeight1 = c.waterLevel;
    c.earthPressureCoef = storeAsFloat(activePressureCoefficient(c.frictionInner));
    c.frictionForce1 = storeAsFloat(topZoneFriction(c));
    c.reducedHeight = storeAsFloat(reducedHeight(c));
    c.earthPressureCoefGw = storeAsFloat(activePressureCoefficient(c.frictionInnerGw));
    c.zoneHeight2 = storeAsFloat((wide(c.heightTelescope) + c.heightCone) - c.waterLevel);
    c.frictionForce2 = storeAsFloat(zoneFriction(c.frictionInnerGw, c.earthPressureCoefGw,
                                                 c.unitWeightGw, 2 * wide(c.reducedHeight),
                                                 c.zoneHeight2, c.diameterOuter));
    c.frictionForce3 = storeAsFloat(zoneFriction(
        c.frictionOuterGw, c.earthPressureCoefGw, c.unitWeightGw,
        2 * (wide(c.reducedHeight) + c.zoneHeight2), c.heightCylinder, c.diameterOuter));
    storeTotalFriction(c);

    const double D = c.diameterOuter, d = c.diameterTelescope;
    // d_w = ((D − d)/h_кон)·(z1 − h_тел) + d: the cone's diameter at the water level.
    c.coneDiameterAtWater = storeAsFloat(divide(D - d, c.heightCone) *
                                             (wide(c.zoneHeight1) - c.heightTelescope) +
                                         d);
    const double dw = c.coneDiameterAtWater;
    const double z1 = c.zoneHeight1, z2 = c.zoneHeight2;
    // G_гр = π/4·{[(D² − d²)·h_тел + (3·D² − d_w² − d² − d_w·d)·(z1 − h_тел)/3]·γ
    //             + (z2/3)·γ'·(2·D² − d_w² − D·d_w)}
    c.soilWeight = storeAsFloat(
        kQuarterPi *
        (((D * D - d * d) * c.heightTelescope +
          (3 * (D * D) - dw * dw - d * d - dw * d) * (z1 - c.heightTelescope) / 3) *
             c.unitWeight +
         (z2 / 3) * c.unitWeightGw * (2 * (D * D) - dw * dw - D * dw)));
    // F = 0.25·γw·π·[(D² + d_w² + D·d_w)·z2/3 + h_в·D²]
    c.buoyancyForce = storeAsFloat(
        0.25 * c.waterUnitWeight * kPi *
        ((D * D + dw * dw + D * dw) * z2 / 3 + c.heightCylinder * (D * D)));
}

// Water level in the cylindrical part.
void computeWaterZone3(FlotationCase& c)
{
    c.waterZone = 3;
    c.reportSectionLine = 126;
    c.reportSectionLength = 38;
    c.zoneHeight1 = storeAsFloat(wide(c.heightTelescope) + c.heightCone);
    c.earthPressureCoef = storeAsFloat(activePressureCoefficient(c.frictionInner));
    c.frictionForce1 = storeAsFloat(topZoneFriction(c));
    c.zoneHeight2 = storeAsFloat((wide(c.waterLevel) - c.heightTelescope) - c.heightCone);
    c.frictionForce2 = storeAsFloat(zoneFriction(c.frictionOuter, c.earthPressureCoef,
                                                 c.unitWeight, 2 * wide(c.zoneHeight1),
                                                 c.zoneHeight2, c.diameterOuter));
    c.reducedHeight = storeAsFloat(reducedHeight(c));
    c.zoneHeight3 = storeAsFloat(
        ((wide(c.heightTelescope) + c.heightCone) + c.heightCylinder) - c.waterLevel);
    c.earthPressureCoefGw = storeAsFloat(activePressureCoefficient(c.frictionInnerGw));
    c.frictionForce3 = storeAsFloat(zoneFriction(c.frictionOuterGw, c.earthPressureCoefGw,
                                                 c.unitWeightGw, 2 * wide(c.reducedHeight),
                                                 c.zoneHeight3, c.diameterOuter));
    storeTotalFriction(c);

    const double D = c.diameterOuter, d = c.diameterTelescope;
    // G_гр = 0.25·γ·π·[(D² − d²)·h_тел + (2·D² − d² − D·d)·h_кон/3]
    c.soilWeight = storeAsFloat(0.25 * c.unitWeight * kPi *
                                ((D * D - d * d) * c.heightTelescope +
                                 (2 * (D * D) - d * d - D * d) * c.heightCone / 3));
    // F = 0.25·γw·π·D²·z3
    c.buoyancyForce =
        storeAsFloat(0.25 * c.waterUnitWeight * kPi * (D * D) * c.zoneHeight3);
}

}  // namespace

WaterZoneTests waterZoneTests(const FlotationCase& c)
{
    const double H0 = c.waterLevel;
    const double telescopeBottom = c.heightTelescope;
    const double coneBottom = wide(c.heightTelescope) + c.heightCone;
    return {H0 >= 0 && H0 <= telescopeBottom, H0 >= telescopeBottom && coneBottom >= H0,
            coneBottom < H0 && coneBottom + c.heightCylinder >= H0};
}

int waterZoneOf(const FlotationCase& c)
{
    const WaterZoneTests zones = waterZoneTests(c);
    return zones.cylinder ? 3 : zones.cone ? 2 : zones.telescope ? 1 : 0;
}

void computeCylinderAndRings(FlotationCase& c)
{
    c.heightCylinder =
        storeAsFloat((wide(c.wellHeight) - c.heightTelescope) - c.heightCone);
    c.ringCount = storeAsFloat(divide(wide(c.heightCylinder) - c.heightKineta, c.heightRing));
    // The test reads the stored raw count; a negative count is only truncated.
    const double raw = c.ringCount;
    const double whole = std::trunc(raw);
    c.ringCount = storeAsFloat(raw - whole > kRingThreshold ? whole + 1 : whole);
}

void computeForces(FlotationCase& c)
{
    computeCommonSteps(c);

    // Where two ranges touch, both zones are computed and the later one
    // overwrites.
    const WaterZoneTests zones = waterZoneTests(c);
    if (zones.telescope)
        computeWaterZone1(c);
    if (zones.cone)
        computeWaterZone2(c);
    if (zones.cylinder)
        computeWaterZone3(c);
}

double stabilityDenominator(const FlotationCase& c)
{
    return (wide(c.buoyancyForce) - c.wellWeight) - c.soilWeight;
}

void computeStabilityFactor(FlotationCase& c)
{
    // n_вс = T / ((F − G_k) − G_гр)
    c.stabilityFactor = storeAsFloat(divide(wide(c.frictionForce), stabilityDenominator(c)));
}

void ComputeFlotation(FlotationCase& c)
{
    computeForces(c);
    computeStabilityFactor(c);
}

}  // namespace calc
