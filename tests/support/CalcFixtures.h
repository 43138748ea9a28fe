#pragma once

#include "calc/InputTexts.h"

namespace calc::testing {

// The window's texts at start-up: sand, the 630 mm well, H "2", H0 "1,5",
// no additional mass.
inline InputTexts defaultTexts()
{
    InputTexts t;
    t.soil = {"18", "40", "22", "25", "20", "12"};
    t.well = {"33,9", "9,5", "1", "0,5", "0,5", "0,08", "0,3", "0,63", "0,5"};
    t.wellHeight = "2";
    t.waterLevel = "1,5";
    t.extraMassOn = false;
    t.extraMass = "0";
    return t;
}

inline InputTexts well800(InputTexts t = defaultTexts())
{
    t.well = {"48,5", "21,1", "6,7", "0,6", "0,5", "0,23", "0,3", "0,91", "0,63"};
    return t;
}

inline InputTexts well1000(InputTexts t = defaultTexts())
{
    t.well = {"67,8", "25,8", "24,9", "0,6", "0,5", "0,23", "0,3", "1,11", "0,63"};
    return t;
}

inline InputTexts withWaterLevel(InputTexts t, const char* level)
{
    t.waterLevel = level;
    return t;
}

}  // namespace calc::testing
