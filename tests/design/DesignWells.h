#pragma once

#include "calc/CalcErrors.h"
#include "calc/Calculation.h"
#include "calc/InputTexts.h"
#include "calc/Verdict.h"
#include "tests/support/CalcFixtures.h"

#include <string>

namespace design::testing {

// The check as the window runs it on texts: met, or not (a refusal and a
// calculation error are no proof that the well holds).
inline bool metByTexts(const calc::InputTexts& texts)
{
    calc::FlotationCase c;
    try {
        if (calc::runCalculation(c, texts).status != calc::kInputsAccepted)
            return false;
    } catch (const calc::ConversionError&) {
        return false;
    } catch (const calc::FloatingPointError&) {
        return false;
    }
    return calc::decideVerdict(c).met;
}

inline calc::InputTexts withLevel(calc::InputTexts t, const std::string& level)
{
    t.waterLevel = level;
    return t;
}

inline calc::InputTexts withExtraMass(calc::InputTexts t, const std::string& mass)
{
    t.extraMassOn = true;
    t.extraMass = mass;
    return t;
}

// Sand with little friction (ϕ 10°, ϕ0 10°, ϕ' 5°, ϕ0' 5°) on the 630 mm well:
// not met near the surface, met deep down.
inline calc::InputTexts weakSoil(const char* level)
{
    calc::InputTexts t = calc::testing::withWaterLevel(calc::testing::defaultTexts(), level);
    t.soil = {"18", "10", "10", "5", "5", "12"};
    return t;
}

// No friction at all: T = 0, only the weight can hold the well down.
inline calc::InputTexts frictionless()
{
    calc::InputTexts t = calc::testing::defaultTexts();
    t.soil = {"18", "0", "0", "0", "0", "12"};
    return t;
}

// No friction, no weight of soil or well: nothing holds it down at any level.
inline calc::InputTexts weightless()
{
    calc::InputTexts t = frictionless();
    t.soil[calc::soil_row::unitWeight] = "0";
    t.well[calc::well_row::massKineta] = "0";
    t.well[calc::well_row::massRing] = "0";
    t.well[calc::well_row::massCone] = "0";
    return t;
}

}  // namespace design::testing
