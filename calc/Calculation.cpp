#include "Calculation.h"

#include "ComputeFlotation.h"
#include "NumberText.h"

namespace calc {

namespace {

constexpr float kWaterUnitWeight = 10.0f;  // γw, kN/m³

// Everything the calculation derives, and the soil and mass inputs that
// ReadInputs fills again. H, H0 and the geometry keep their values.
void resetDerivedMembers(FlotationCase& c)
{
    for (float FlotationCase::*member :
         {&FlotationCase::reducedHeight, &FlotationCase::unitWeight, &FlotationCase::unitWeightGw,
          &FlotationCase::frictionForce1, &FlotationCase::frictionForce2,
          &FlotationCase::frictionForce3, &FlotationCase::zoneHeight1, &FlotationCase::zoneHeight2,
          &FlotationCase::zoneHeight3, &FlotationCase::frictionInner,
          &FlotationCase::frictionOuter, &FlotationCase::frictionInnerGw,
          &FlotationCase::frictionOuterGw, &FlotationCase::soilWeight,
          &FlotationCase::buoyancyForce, &FlotationCase::waterUnitWeight,
          &FlotationCase::frictionForce, &FlotationCase::wellWeight,
          &FlotationCase::stabilityFactor, &FlotationCase::extraMass,
          &FlotationCase::earthPressureCoef, &FlotationCase::earthPressureCoefGw,
          &FlotationCase::massKineta, &FlotationCase::massRing, &FlotationCase::massCone,
          &FlotationCase::coneDiameterAtWater})
        c.*member = 0;
    c.waterZone = 0;
    c.inputStatus = 0;
    c.reportSectionLine = 0;
    c.reportSectionLength = 0;
    c.reportLineShift = 0;
}

}  // namespace

void ReadInputs(FlotationCase& c, const InputTexts& texts)
{
    using namespace soil_row;
    using namespace well_row;
    const auto& well = texts.well;
    const auto& soil = texts.soil;
    c.diameterTelescope = parseStoredNumber(well[diameterTelescope]);
    c.diameterOuter = parseStoredNumber(well[diameterOuter]);
    c.heightTelescope = parseStoredNumber(well[heightTelescope]);
    c.heightCone = parseStoredNumber(well[heightCone]);
    c.heightKineta = parseStoredNumber(well[heightKineta]);
    c.heightRing = parseStoredNumber(well[heightRing]);
    c.unitWeight = parseStoredNumber(soil[soil_row::unitWeight]);
    c.unitWeightGw = parseStoredNumber(soil[soil_row::unitWeightGw]);
    c.frictionInner = parseStoredNumber(soil[soil_row::frictionInner]);
    c.frictionOuter = parseStoredNumber(soil[soil_row::frictionOuter]);
    c.frictionInnerGw = parseStoredNumber(soil[soil_row::frictionInnerGw]);
    c.frictionOuterGw = parseStoredNumber(soil[soil_row::frictionOuterGw]);
    c.massKineta = parseStoredNumber(well[well_row::massKineta]);
    c.massRing = parseStoredNumber(well[well_row::massRing]);
    c.massCone = parseStoredNumber(well[well_row::massCone]);
}

InputCheckResult RunCalculation(FlotationCase& c, const InputTexts& texts)
{
    c.inputStatus = kInputsAccepted;
    c.waterLevel = parseStoredNumber(texts.waterLevel);
    c.wellHeight = parseStoredNumber(texts.wellHeight);
    InputCheckResult check = CheckInputs(c.wellHeight, c.waterLevel, texts);
    if (check.status != kInputsAccepted) {
        c.inputStatus = check.status;
        return check;
    }
    resetDerivedMembers(c);
    ReadInputs(c, texts);
    c.waterUnitWeight = kWaterUnitWeight;
    c.extraMass = texts.extraMassOn ? parseStoredNumber(texts.extraMass) : 0.0f;
    ComputeFlotation(c);
    return check;
}

}  // namespace calc
