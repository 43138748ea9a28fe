#include "design/DesignTexts.h"

#include "calc/NumberText.h"
#include "calc/ReportValueTexts.h"
#include "calc/Verdict.h"
#include "design/LevelGrid.h"

#include <charconv>

namespace design {

std::string decimalText(int64_t units, int decimals)
{
    char digits[24];
    const uint64_t magnitude =
        units < 0 ? 0 - static_cast<uint64_t>(units) : static_cast<uint64_t>(units);
    std::string whole(digits, std::to_chars(digits, digits + sizeof digits, magnitude).ptr);
    if (whole.size() <= static_cast<size_t>(decimals))
        whole.insert(0, static_cast<size_t>(decimals) + 1 - whole.size(), '0');
    std::string text = units < 0 ? "-" : "";
    text.append(whole, 0, whole.size() - static_cast<size_t>(decimals));
    if (decimals > 0) {
        text += calc::kDecimalComma;
        text.append(whole, whole.size() - static_cast<size_t>(decimals));
    }
    return text;
}

std::string massBeyondSearchText()
{
    return "никакая масса до " +
           calc::GeneralNumberText(static_cast<double>(kLargestSearchedTenths) / 10) +
           " кг не помогает";
}

std::string tooTallText()
{
    return "не ищется: колодец выше " +
           calc::GeneralNumberText(static_cast<double>(kMillimetreLimit) / 1000) + " м";
}

std::string ballastDensityRangeText()
{
    return "от " + calc::GeneralNumberText(kLightestBallast) + " до " +
           calc::GeneralNumberText(kHeaviestBallast) + " кг/м³";
}

namespace {

std::string massOrWords(const RequiredMass& mass, int64_t tenths)
{
    switch (mass.status) {
    case RequiredMass::Status::Found:
        return decimalText(tenths, 1);
    case RequiredMass::Status::BeyondSearch:
        return massBeyondSearchText();
    case RequiredMass::Status::NotHelping:
        return std::string(kMassNotHelpingText);
    case RequiredMass::Status::NoAnswer:
        break;
    }
    return std::string(kNoAnswerText);
}

// `millimetres` when its level is `level`, else the float's own text.
std::string levelTextAt(float level, int64_t millimetres)
{
    if (levelOfMillimetres(millimetres) == level)
        return decimalText(millimetres, 3);
    return calc::shortestNumberText(level);
}

std::string shallowestLevelText(float level)
{
    return levelTextAt(level, firstMillimetreAtOrBelow(level));
}

std::string deepestLevelText(float level)
{
    return levelTextAt(level, firstMillimetreBelow(level) - 1);
}

}  // namespace

std::string requiredMassText(const RequiredMass& mass) { return massOrWords(mass, mass.tenths); }

std::string concreteMassText(const RequiredMass& mass)
{
    return massOrWords(mass, mass.concreteTenths.value_or(0));
}

std::string criticalLevelText(const CriticalLevel& level)
{
    switch (level.status) {
    case CriticalLevel::Status::Found:
        return decimalText(level.millimetres, 3);
    case CriticalLevel::Status::AnyLevel:
        return std::string(kAnyLevelText);
    case CriticalLevel::Status::NoLevel:
        return std::string(kNoLevelText);
    case CriticalLevel::Status::TooTall:
        return tooTallText();
    case CriticalLevel::Status::NoAnswer:
        break;
    }
    return std::string(kNoAnswerText);
}

std::string faultReasonText(const CalculationFault& fault)
{
    switch (fault.cause) {
    case CalculationFault::Cause::ZeroConeHeight:
        return std::string(kZeroConeHeightText);
    case CalculationFault::Cause::BalancedForces:
        return std::string(kBalancedForcesText);
    case CalculationFault::Cause::Arithmetic:
        break;
    }
    switch (fault.fault) {
    case calc::FloatFault::DivisionByZero:
        return "деление на ноль";
    case calc::FloatFault::InvalidOperation:
        return "недопустимая операция с плавающей точкой";
    case calc::FloatFault::Overflow:
        break;
    }
    return "переполнение при операции с плавающей точкой";
}

std::pair<std::string, std::string> uncomputableLevelsRange(const UncomputableLevels& levels)
{
    std::string first = shallowestLevelText(levels.shallowest);
    if (levels.shallowest == levels.deepest)
        return {first, first};
    return {std::move(first), deepestLevelText(levels.deepest)};
}

std::string uncomputableLevelsText(const UncomputableLevels& levels)
{
    const auto [first, last] = uncomputableLevelsRange(levels);
    const std::string where = first == last ? "H0 = " + first : "H0 от " + first + " до " + last;
    return std::string(kNotComputedText) + " при " + where + " м: " + faultReasonText(levels.fault);
}

std::string uncomputableMassText(int64_t tenths, const CalculationFault& fault)
{
    return std::string(kNotComputedText) + " при mдоп = " + decimalText(tenths, 1) +
           " кг: " + faultReasonText(fault);
}

std::string enteredFaultText(const WellInputs& well, const CalculationFault& fault)
{
    const float level = well.inputs.waterLevel;
    return uncomputableLevelsText({level, level, fault});
}

std::string_view sensitiveInputSymbol(SensitiveInput input)
{
    switch (input) {
    case SensitiveInput::UnitWeight: return "γ";
    case SensitiveInput::FrictionInner: return "ϕ";
    case SensitiveInput::FrictionOuter: return "ϕ0";
    case SensitiveInput::FrictionInnerGw: return "ϕ'";
    case SensitiveInput::FrictionOuterGw: return "ϕ0'";
    case SensitiveInput::UnitWeightGw: return "γ'";
    case SensitiveInput::WaterLevel: return "H0";
    }
    return "";
}

std::string sensitivityFactorText(const SensitivityCase& moved)
{
    if (!moved.computed)
        return std::string(kNotComputedText);
    return calc::fixedNumberText(moved.stabilityFactor,
                                 calc::reportDecimals(&calc::FlotationCase::stabilityFactor));
}

std::string sensitivityVerdictText(const SensitivityCase& moved)
{
    if (!moved.computed)
        return std::string(kNotComputedText);
    return calc::verdictReportText(moved.verdict);
}

std::string smallestFactorText(const SensitivityRow& row)
{
    if (!row.smallestFactor)
        return "—";
    return calc::fixedNumberText(*row.smallestFactor,
                                 calc::reportDecimals(&calc::FlotationCase::stabilityFactor));
}

}  // namespace design
