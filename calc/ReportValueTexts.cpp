#include "calc/ReportValueTexts.h"

#include "calc/DecimalText.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <tuple>

namespace calc {

namespace {
int indexOf(float FlotationCase::*member)
{
    for (size_t i = 0; i < kReportValues.size(); ++i) {
        if (kReportValues[i].member == member)
            return static_cast<int>(i);
    }
    return -1;
}
// The text an input was typed with, for the members that are inputs; an
// extra mass only while its switch is on.
std::optional<std::string_view> typedText(const InputTexts& typed, float FlotationCase::*member)
{
    constexpr float FlotationCase::*kSoil[] = {
        &FlotationCase::unitWeight,      &FlotationCase::frictionInner,
        &FlotationCase::frictionOuter,   &FlotationCase::frictionInnerGw,
        &FlotationCase::frictionOuterGw, &FlotationCase::unitWeightGw};
    constexpr float FlotationCase::*kWell[] = {
        &FlotationCase::massKineta,      &FlotationCase::massRing,
        &FlotationCase::massCone,        &FlotationCase::heightKineta,
        &FlotationCase::heightRing,      &FlotationCase::heightCone,
        &FlotationCase::heightTelescope, &FlotationCase::diameterOuter,
        &FlotationCase::diameterTelescope};
    static_assert(std::size(kSoil) == std::tuple_size_v<decltype(typed.soil)> &&
                  std::size(kWell) == std::tuple_size_v<decltype(typed.well)>);
    for (size_t row = 0; row < std::size(kSoil); ++row)
        if (member == kSoil[row])
            return typed.soil[row];
    for (size_t row = 0; row < std::size(kWell); ++row)
        if (member == kWell[row])
            return typed.well[row];
    if (member == &FlotationCase::wellHeight)
        return typed.wellHeight;
    if (member == &FlotationCase::waterLevel)
        return typed.waterLevel;
    if (member == &FlotationCase::extraMass && typed.extraMassOn)
        return typed.extraMass;
    return std::nullopt;
}

// An input's value as the report prints it: see FormatReportValues.
std::string inputText(float value, int decimals, std::string_view typed, char separator)
{
    DecimalNumber number;
    try {
        number = DecimalNumber::fromText(typed, separator);
    } catch (const ConversionError&) {
        return fixedNumberText(value, decimals, separator);
    }
    const int shown = std::max(decimals, number.decimals());
    std::string fixed = fixedNumberText(value, shown, separator);
    try {
        if (DecimalNumber::fromText(fixed, separator) == number)
            return fixed;
    } catch (const ConversionError&) {
    }
    return number.withAtLeastDecimals(shown).text(separator);
}

}  // namespace

int reportDecimals(float FlotationCase::*member)
{
    const int index = indexOf(member);
    return index < 0 ? -1 : kReportValues[static_cast<size_t>(index)].decimals;
}

void ReportValueTexts::FormatReportValues(const FlotationCase& c, char separator)
{
    for (size_t i = 0; i < kReportValues.size(); ++i)
        texts_[i] = fixedNumberText(c.*kReportValues[i].member, kReportValues[i].decimals,
                                    separator);
}

void ReportValueTexts::FormatReportValues(const FlotationCase& c, const InputTexts& typed,
                                          char separator)
{
    for (size_t i = 0; i < kReportValues.size(); ++i) {
        const ReportValue& printed = kReportValues[i];
        const float value = c.*printed.member;
        const std::optional<std::string_view> text = typedText(typed, printed.member);
        texts_[i] = text ? inputText(value, printed.decimals, *text, separator)
                         : fixedNumberText(value, printed.decimals, separator);
    }
}

const std::string& ReportValueTexts::ValueText(float FlotationCase::*member) const
{
    static const std::string kNone;
    const int index = indexOf(member);
    return index < 0 ? kNone : texts_[static_cast<size_t>(index)];
}

}  // namespace calc
