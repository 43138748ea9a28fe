#include "design/DesignTexts.h"

#include "calc/NumberText.h"
#include "calc/ReportValueTexts.h"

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

namespace {

std::string massOrWords(const RequiredMass& mass, int64_t tenths)
{
    switch (mass.status) {
    case RequiredMass::Status::Found:
        return decimalText(tenths, 1);
    case RequiredMass::Status::NotHelping:
        return std::string(kMassNotHelpingText);
    case RequiredMass::Status::NoAnswer:
        break;
    }
    return std::string(kNoAnswerText);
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
    case CriticalLevel::Status::NoAnswer:
        break;
    }
    return std::string(kNoAnswerText);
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

std::string effectText(double effect)
{
    return calc::fixedNumberText(static_cast<float>(effect),
                                 calc::reportDecimals(&calc::FlotationCase::stabilityFactor));
}

}  // namespace design
