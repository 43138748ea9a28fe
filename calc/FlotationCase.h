#pragma once

#include <cstdint>

namespace calc {

// The record of one flotation check: the inputs, every intermediate value the
// report prints with its formula, the results and the placement of the case's
// section in the report. Values are single precision on purpose: every step of
// the calculation is stored rounded to float, and the report and the verdict
// read those stored values. A default-constructed record is all zero.
struct FlotationCase {
    float wellHeight = 0;           // H, m
    float diameterTelescope = 0;    // d, m
    float diameterOuter = 0;        // D, m
    float heightTelescope = 0;      // h_тел, m
    float heightCone = 0;           // h_кон, m
    float heightCylinder = 0;       // h_в, m: kineta and rings
    float ringCount = 0;            // N, whole number of rings
    float heightKineta = 0;         // h_кин, m
    float heightRing = 0;           // h_кол, m
    float waterLevel = 0;           // H0, m below the ground surface
    float earthPressureCoef = 0;    // Ka, above groundwater
    float earthPressureCoefGw = 0;  // Ka', in the groundwater zone
    float reducedHeight = 0;        // h_пр, m: dry soil as submerged soil height
    float unitWeight = 0;           // γ, kN/m³
    float unitWeightGw = 0;         // γ', kN/m³
    float frictionForce1 = 0;       // T1, kN
    float frictionForce2 = 0;       // T2, kN
    float frictionForce3 = 0;       // T3, kN
    float zoneHeight1 = 0;          // z1, m
    float zoneHeight2 = 0;          // z2, m
    float zoneHeight3 = 0;          // z3, m
    float frictionInner = 0;        // φ, degrees
    float frictionOuter = 0;        // φ0, degrees
    float frictionInnerGw = 0;      // φ', degrees
    float frictionOuterGw = 0;      // φ0', degrees
    float soilWeight = 0;           // G_гр, kN
    float buoyancyForce = 0;        // F, kN
    float waterUnitWeight = 0;      // γw, kN/m³
    float frictionForce = 0;        // T = T1 + T2 + T3, kN
    float wellWeight = 0;           // G_k, kN
    float stabilityFactor = 0;      // n_вс = T / (F − G_k − G_гр)
    float massKineta = 0;           // m_кин, kg
    float massRing = 0;             // m_кол, kg
    float massCone = 0;             // m_кон, kg
    float coneDiameterAtWater = 0;  // d_w, m (water zone 2 only)
    float extraMass = 0;            // m_доп, kg
    int32_t inputStatus = 0;        // 0 accepted, 1 an input is empty, 2 water too deep,
                                    // 3 water above the ground
    int32_t reportSectionLine = 0;  // first template line of the zone's section, plus one
    int32_t reportSectionLength = 0;  // lines of that section, minus two
    int32_t reportLineShift = 0;    // extra offset of the stability-factor line
    int32_t waterZone = 0;          // 1 telescope, 2 cone, 3 cylindrical part, 0 none

    bool operator==(const FlotationCase&) const = default;
};

}  // namespace calc
