#pragma once

#include "calc/FlotationCase.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace calc {

// The members of FlotationCase by their code names, in declaration order, for
// output that lists the whole record (the batch checker's JSON) and for tests
// that compare records member by member.
struct FloatField {
    std::string_view name;
    float FlotationCase::*member;
};

struct IntField {
    std::string_view name;
    int32_t FlotationCase::*member;
};

#define FLOTATION_FLOAT_FIELD(m) FloatField{#m, &FlotationCase::m}
inline constexpr std::array<FloatField, 36> kFloatFields{
    FLOTATION_FLOAT_FIELD(wellHeight),        FLOTATION_FLOAT_FIELD(diameterTelescope),
    FLOTATION_FLOAT_FIELD(diameterOuter),     FLOTATION_FLOAT_FIELD(heightTelescope),
    FLOTATION_FLOAT_FIELD(heightCone),        FLOTATION_FLOAT_FIELD(heightCylinder),
    FLOTATION_FLOAT_FIELD(ringCount),         FLOTATION_FLOAT_FIELD(heightKineta),
    FLOTATION_FLOAT_FIELD(heightRing),        FLOTATION_FLOAT_FIELD(waterLevel),
    FLOTATION_FLOAT_FIELD(earthPressureCoef), FLOTATION_FLOAT_FIELD(earthPressureCoefGw),
    FLOTATION_FLOAT_FIELD(reducedHeight),     FLOTATION_FLOAT_FIELD(unitWeight),
    FLOTATION_FLOAT_FIELD(unitWeightGw),      FLOTATION_FLOAT_FIELD(frictionForce1),
    FLOTATION_FLOAT_FIELD(frictionForce2),    FLOTATION_FLOAT_FIELD(frictionForce3),
    FLOTATION_FLOAT_FIELD(zoneHeight1),       FLOTATION_FLOAT_FIELD(zoneHeight2),
    FLOTATION_FLOAT_FIELD(zoneHeight3),       FLOTATION_FLOAT_FIELD(frictionInner),
    FLOTATION_FLOAT_FIELD(frictionOuter),     FLOTATION_FLOAT_FIELD(frictionInnerGw),
    FLOTATION_FLOAT_FIELD(frictionOuterGw),   FLOTATION_FLOAT_FIELD(soilWeight),
    FLOTATION_FLOAT_FIELD(buoyancyForce),     FLOTATION_FLOAT_FIELD(waterUnitWeight),
    FLOTATION_FLOAT_FIELD(frictionForce),     FLOTATION_FLOAT_FIELD(wellWeight),
    FLOTATION_FLOAT_FIELD(stabilityFactor),   FLOTATION_FLOAT_FIELD(massKineta),
    FLOTATION_FLOAT_FIELD(massRing),          FLOTATION_FLOAT_FIELD(massCone),
    FLOTATION_FLOAT_FIELD(coneDiameterAtWater), FLOTATION_FLOAT_FIELD(extraMass),
};
#undef FLOTATION_FLOAT_FIELD

inline constexpr std::array<IntField, 5> kIntFields{
    IntField{"inputStatus", &FlotationCase::inputStatus},
    IntField{"reportSectionLine", &FlotationCase::reportSectionLine},
    IntField{"reportSectionLength", &FlotationCase::reportSectionLength},
    IntField{"reportLineShift", &FlotationCase::reportLineShift},
    IntField{"waterZone", &FlotationCase::waterZone},
};

// The members runCalculation fills from the input texts (and γw, which it
// sets) before it computes; every other member is derived from these.
inline constexpr float FlotationCase::*kInputMembers[]{
    &FlotationCase::wellHeight,        &FlotationCase::waterLevel,
    &FlotationCase::diameterTelescope, &FlotationCase::diameterOuter,
    &FlotationCase::heightTelescope,   &FlotationCase::heightCone,
    &FlotationCase::heightKineta,      &FlotationCase::heightRing,
    &FlotationCase::unitWeight,        &FlotationCase::unitWeightGw,
    &FlotationCase::frictionInner,     &FlotationCase::frictionOuter,
    &FlotationCase::frictionInnerGw,   &FlotationCase::frictionOuterGw,
    &FlotationCase::massKineta,        &FlotationCase::massRing,
    &FlotationCase::massCone,          &FlotationCase::waterUnitWeight,
    &FlotationCase::extraMass,
};

}  // namespace calc
