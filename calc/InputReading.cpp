#include "calc/InputReading.h"

#include "calc/ComputeFlotation.h"
#include "calc/NumberText.h"
#include "calc/PhysicalLimits.h"

namespace calc {

void readGeometry(FlotationCase& c, const InputTexts& texts)
{
    using namespace well_row;
    const auto& well = texts.well;
    c.diameterTelescope = parseStoredNumber(well[diameterTelescope]);
    c.diameterOuter = parseStoredNumber(well[diameterOuter]);
    c.heightTelescope = parseStoredNumber(well[heightTelescope]);
    c.heightCone = parseStoredNumber(well[heightCone]);
    c.heightKineta = parseStoredNumber(well[heightKineta]);
    c.heightRing = parseStoredNumber(well[heightRing]);
}

InputCheckResult readAndCheckLevels(FlotationCase& c, const InputTexts& texts)
{
    c.inputStatus = kInputsAccepted;
    c.waterLevel = parseStoredNumber(texts.waterLevel);
    c.wellHeight = parseStoredNumber(texts.wellHeight);
    InputCheckResult check = CheckInputs(c.wellHeight, c.waterLevel, texts);
    c.inputStatus = check.status;
    return check;
}

InputCheckResult readCheckedGeometry(FlotationCase& c, const InputTexts& texts)
{
    c.inputStatus = kInputsAccepted;
    readGeometry(c, texts);
    InputCheckResult check = readAndCheckLevels(c, texts);
    if (check.status != kInputsAccepted)
        return check;
    check = checkGeometryLimits(c);
    c.inputStatus = check.status;
    if (check.status == kInputsAccepted)
        computeCylinderAndRings(c);
    return check;
}

void ReadInputs(FlotationCase& c, const InputTexts& texts)
{
    readGeometry(c, texts);
    const auto& soil = texts.soil;
    c.unitWeight = parseStoredNumber(soil[soil_row::unitWeight]);
    c.unitWeightGw = parseStoredNumber(soil[soil_row::unitWeightGw]);
    c.frictionInner = parseStoredNumber(soil[soil_row::frictionInner]);
    c.frictionOuter = parseStoredNumber(soil[soil_row::frictionOuter]);
    c.frictionInnerGw = parseStoredNumber(soil[soil_row::frictionInnerGw]);
    c.frictionOuterGw = parseStoredNumber(soil[soil_row::frictionOuterGw]);
    using namespace well_row;
    c.massKineta = parseStoredNumber(texts.well[massKineta]);
    c.massRing = parseStoredNumber(texts.well[massRing]);
    c.massCone = parseStoredNumber(texts.well[massCone]);
}

}  // namespace calc
