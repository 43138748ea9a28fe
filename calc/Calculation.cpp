#include "calc/Calculation.h"

#include "calc/ComputeFlotation.h"
#include "calc/InputReading.h"
#include "calc/NumberText.h"
#include "calc/PhysicalLimits.h"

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

InputCheckResult prepareCalculation(FlotationCase& c, const InputTexts& texts)
{
    InputCheckResult check = readAndCheckLevels(c, texts);
    if (check.status != kInputsAccepted)
        return check;
    resetDerivedMembers(c);
    ReadInputs(c, texts);
    c.waterUnitWeight = kWaterUnitWeight;
    c.extraMass = readExtraMass(texts);
    check = checkPhysicalLimits(c, texts.extraMassOn);
    c.inputStatus = check.status;
    return check;
}

InputCheckResult runCalculation(FlotationCase& c, const InputTexts& texts)
{
    InputCheckResult check = prepareCalculation(c, texts);
    if (check.status == kInputsAccepted)
        ComputeFlotation(c);
    return check;
}

}  // namespace calc
