#include "scheme/SchemeDescription.h"

#include "calc/ComputeFlotation.h"
#include "calc/NumberText.h"

namespace scheme {

namespace {

const char* wherePart(int waterZone)
{
    switch (waterZone) {
    case 1: return "в телескопической части колодца";
    case 2: return "в конической части колодца";
    case 3: return "в цилиндрической части колодца";
    default: return "вне частей колодца";
    }
}

}  // namespace

std::string describeScheme(const calc::FlotationCase& c)
{
    return "Колодец высотой H = " + calc::shortestNumberText(c.wellHeight) +
           " м, уровень грунтовых вод H0 = " + calc::shortestNumberText(c.waterLevel) + " м, " +
           wherePart(calc::waterZoneOf(c));
}

}  // namespace scheme
