/*
 * Turns the typed texts of an InputTexts into floats in the caller's FlotationCase, one member at
 * a time. Each text passes through readInput, which ties a failed conversion to its input. The
 * drawing path chains geometry, levels and two checks, stopping at the first rejection, while
 * ReadInputs converts without checking and leaves inputStatus alone.
 */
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
        // Other exceptions from parseStoredNumber pass through without the input's name.
        throw InputConversionError(input, error);
    }
}

float readSoilRow(const InputTexts& texts, int row)
{
    return readInput(soilInput(row), texts.soil[row]);
}

float readWellRow(const InputTexts& texts, int row)
{
    // One row number picks both text and name, so the enum must keep the table's order: row 3
    // gives 6 + 3 = 9, HeightKineta.
    return readInput(wellInput(row), texts.well[row]);
}

}  // namespace

float readExtraMass(const InputTexts& texts)
{
    // With the switch off the text is never parsed, so a bad one cannot throw.
    return texts.extraMassOn ? readInput(Input::ExtraMass, texts.extraMass) : 0.0f;
}

void readGeometry(FlotationCase& c, const InputTexts& texts)
{
    using namespace well_row;
    c.diameterTelescope = readWellRow(texts, diameterTelescope);
    c.diameterOuter = readWellRow(texts, diameterOuter);
    c.heightTelescope = readWellRow(texts, heightTelescope);
    c.heightCone = readWellRow(texts, heightCone);
    c.heightKineta = readWellRow(texts, heightKineta);
    c.heightRing = readWellRow(texts, heightRing);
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
    // Set before readGeometry, which may throw and would otherwise leave an earlier check's
    // status.
    c.inputStatus = kInputsAccepted;
    readGeometry(c, texts);
    InputCheckResult check = readAndCheckLevels(c, texts);
    if (check.status != kInputsAccepted)
        return check;
    check = checkGeometryLimits(c);
    c.inputStatus = check.status;
    // After a rejection, the values computed here keep their previous contents.
    if (check.status == kInputsAccepted)
        computeCylinderAndRings(c);
    return check;
}

void ReadInputs(FlotationCase& c, const InputTexts& texts)
{
    readGeometry(c, texts);
    using namespace soil_row;
    c.unitWeight = readSoilRow(texts, unitWeight);
    // Row 5 is read second, so a bad γ' is reported before a bad φ.
    c.unitWeightGw = readSoilRow(texts, unitWeightGw);
    c.frictionInner = readSoilRow(texts, frictionInner);
    c.frictionOuter = readSoilRow(texts, frictionOuter);
    c.frictionInnerGw = readSoilRow(texts, frictionInnerGw);
    c.frictionOuterGw = readSoilRow(texts, frictionOuterGw);
    using namespace well_row;
    c.massKineta = readWellRow(texts, massKineta);
    c.massRing = readWellRow(texts, massRing);
    c.massCone = readWellRow(texts, massCone);
}

}  // namespace calc
