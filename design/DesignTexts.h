#pragma once

#include "design/DesignAnalysis.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace design {

// The design answers as the program prints them: numbers with the decimal
// comma, and words where there is no number to give, never a 0 or a blank
// that could be read as one.

inline constexpr std::string_view kNoAnswerText = "нет ответа: исходные данные не приняты";
inline constexpr std::string_view kMassNotHelpingText = "дополнительная масса не помогает";
inline constexpr std::string_view kAnyLevelText = "при любом уровне грунтовых вод";
inline constexpr std::string_view kNoLevelText =
    "не выполняется ни при каком уровне грунтовых вод";
inline constexpr std::string_view kNotComputedText = "не рассчитывается";

// A whole count of 10^-decimals units written with the decimal comma and
// exactly `decimals` decimals: (1234, 1) → "123,4", (5, 3) → "0,005". No
// rounding and no precision limit, so the text is the value found.
std::string decimalText(int64_t units, int decimals);

// m_доп in kg with one decimal ("0,0" when the check holds without one).
std::string requiredMassText(const RequiredMass& mass);
// The concrete ballast in kg with one decimal.
std::string concreteMassText(const RequiredMass& mass);
// H0_кр in m with three decimals.
std::string criticalLevelText(const CriticalLevel& level);

// "γ", "ϕ", "ϕ0", "ϕ'", "ϕ0'", "γ'", "H0": the symbols of the window's tables.
std::string_view sensitiveInputSymbol(SensitiveInput input);
// n_вс with the report's two decimals, or kNotComputedText.
std::string sensitivityFactorText(const SensitivityCase& moved);
// |Δn_вс| with two decimals.
std::string effectText(double effect);

}  // namespace design
