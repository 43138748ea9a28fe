#pragma once

#include "design/DesignAnalysis.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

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
// The reasons a level or a mass cannot be computed, after its value.
inline constexpr std::string_view kZeroConeHeightText = "высота конуса равна нулю";
inline constexpr std::string_view kBalancedForcesText =
    "выталкивающая сила равна весу колодца и грунта";

// "никакая масса до 1E+16 кг не помогает": the search stopped at its bound.
std::string massBeyondSearchText();
// "не ищется: колодец выше 1E+15 м".
std::string tooTallText();
// The ballast densities taken: "от 1100 до 25000 кг/м³".
std::string ballastDensityRangeText();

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

// Why the calculation cannot be computed: kZeroConeHeightText,
// kBalancedForcesText, or the fault ("переполнение при операции с
// плавающей точкой").
std::string faultReasonText(const CalculationFault& fault);
// The first and the last level of a run as the answers print them (the
// same text twice for one level): a level is given by its millimetres with
// three decimals when it is one of them (the shallowest of those it is for
// the first, the deepest for the last), else by the shortest text of the
// float ("0,4299999").
std::pair<std::string, std::string> uncomputableLevelsRange(const UncomputableLevels& levels);
// "не рассчитывается при H0 = 0,430 м: высота конуса равна нулю", or
// "… при H0 от 1,000 до 1,250 м: …" for a run of levels.
std::string uncomputableLevelsText(const UncomputableLevels& levels);
// "не рассчитывается при mдоп = 12,3 кг: выталкивающая сила равна весу
// колодца и грунта".
std::string uncomputableMassText(int64_t tenths, const CalculationFault& fault);
// Why the check cannot be computed at the well's own level and mass, said of
// its level: "не рассчитывается при H0 = 0,300 м: высота конуса равна нулю".
std::string enteredFaultText(const WellInputs& well, const CalculationFault& fault);

// "γ", "ϕ", "ϕ0", "ϕ'", "ϕ0'", "γ'", "H0": the symbols of the window's tables.
std::string_view sensitiveInputSymbol(SensitiveInput input);
// n_вс with the report's two decimals, or kNotComputedText.
std::string sensitivityFactorText(const SensitivityCase& moved);
// The verdict as the check's report gives it ("выполняется, так как
// (Gk+Ggr)>F"), or kNotComputedText.
std::string sensitivityVerdictText(const SensitivityCase& moved);
// The smallest n_вс of the row's moves with a buoyant force beyond the
// weight, with two decimals; "—" when there is none.
std::string smallestFactorText(const SensitivityRow& row);

}  // namespace design
