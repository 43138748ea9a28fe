#include "calc/InputReading.h"

#include "calc/CalcErrors.h"
#include "calc/ComputeFlotation.h"
#include "calc/NumberText.h"
#include "calc/PhysicalLimits.h"

namespace calc {

namespace {

// An input's text as its member holds it; a text that is not a number is
// reported with the input it came from.
float readInput(Input input, std::string_view text)
{
    try {
        return parseStoredNumber(text);
    } catch (const ConversionError& error) {
        throw InputConversionError(input, error);
    }
}

}  // namespace

float readExtraMass(const InputTexts& texts)
{
    return texts.extraMassOn ? readInput(Input::ExtraMass, texts.extraMass) : 0.0f;
}

void readGeometry(FlotationCase& c, const InputTexts& texts)
{
    using namespace well_row;
    const auto read = [&texts](int row) { return readInput(wellInput(row), texts.well[row]); };
    c.diameterTelescope = read(diameterTelescope);
    c.diameterOuter = read(diameterOuter);
    c.heightTelescope = read(heightTelescope);
    c.heightCone = read(heightCone);
    c.heightKineta = read(heightKineta);
    c.heightRing = read(heightRing);
}

InputCheckResult readAndCheckLevels(FlotationCase& c, const InputTexts& texts)
{
    c.inputStatus = kInputsAccepted;
    c.waterLevel = readInput(Input::WaterLevel, texts.waterLevel);
    c.wellHeight = readInput(Input::WellHeight, texts.wellHeight);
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
    using namespace soil_row;
    const auto soil = [&texts](int row) { return readInput(soilInput(row), texts.soil[row]); };
    c.unitWeight = soil(unitWeight);
    c.unitWeightGw = soil(unitWeightGw);
    c.frictionInner = soil(frictionInner);
    c.frictionOuter = soil(frictionOuter);
    c.frictionInnerGw = soil(frictionInnerGw);
    c.frictionOuterGw = soil(frictionOuterGw);
    using namespace well_row;
    const auto well = [&texts](int row) { return readInput(wellInput(row), texts.well[row]); };
    c.massKineta = well(massKineta);
    c.massRing = well(massRing);
    c.massCone = well(massCone);
}

}  // namespace calc
