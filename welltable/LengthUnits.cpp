#include "welltable/LengthUnits.h"

#include "calc/DecimalText.h"

#include <array>

namespace welltable {

namespace {

using calc::DecimalNumber;

struct UnitName {
    std::string_view name;
    LengthUnit unit;
};

constexpr std::array<UnitName, 9> kUnitNames{{
    {"meter", LengthUnit::Metre},
    {"metre", LengthUnit::Metre},
    {"centimeter", LengthUnit::Centimetre},
    {"centimetre", LengthUnit::Centimetre},
    {"millimeter", LengthUnit::Millimetre},
    {"millimetre", LengthUnit::Millimetre},
    {"foot", LengthUnit::Foot},
    {"ussurveyfoot", LengthUnit::UsSurveyFoot},
    {"inch", LengthUnit::Inch},
}};

bool sameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        const char c = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        if (c != b[i])
            return false;
    }
    return true;
}

// The length in millimetres: exact but for the US survey foot, which is
// rounded to 0,1 mm.
DecimalNumber inMillimetres(std::string_view number, LengthUnit unit)
{
    const DecimalNumber length = DecimalNumber::fromText(number, '.');
    switch (unit) {
    case LengthUnit::Metre: return length.times(DecimalNumber::fromText("1000"));
    case LengthUnit::Centimetre: return length.times(DecimalNumber::fromText("10"));
    case LengthUnit::Millimetre: return length;
    case LengthUnit::Foot: return length.times(DecimalNumber::fromText("304,8"));
    case LengthUnit::UsSurveyFoot: return length.timesRatio(1200000, 3937, 1);
    case LengthUnit::Inch: return length.times(DecimalNumber::fromText("25,4"));
    }
    return length;
}

}  // namespace

std::optional<LengthUnit> lengthUnitNamed(std::string_view name)
{
    for (const UnitName& known : kUnitNames) {
        if (sameIgnoringCase(name, known.name))
            return known.unit;
    }
    return std::nullopt;
}

std::string metresText(std::string_view number, LengthUnit unit)
{
    if (unit == LengthUnit::Metre)  // as written: "102.30" keeps its zero
        return DecimalNumber::fromText(number, '.').text();
    return inMillimetres(number, unit).times(DecimalNumber::fromText("0,001")).withoutTrailingZeros().text();
}

std::string millimetresText(std::string_view number, LengthUnit unit)
{
    return inMillimetres(number, unit).withoutTrailingZeros().text();
}

}  // namespace welltable
