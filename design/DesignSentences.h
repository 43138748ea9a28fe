#pragma once

#include "design/DesignAnalysis.h"

#include <string>

namespace design {

// The design answers as sentences, the same in the analysis window and the
// report's appendix; numbers with the decimal comma, words where there is no
// number.

// "Требуемая дополнительная масса mдоп = 12,3 кг: …".
std::string requiredMassSentence(const RequiredMass& mass);
// "Бетонный пригруз ниже уровня грунтовых вод (ρб = 2400 кг/м³, в
// 1,71 раза тяжелее): 21,1 кг."
std::string concreteBallastSentence(const RequiredMass& mass, double ballastDensity);
// "Критический уровень грунтовых вод H0кр = 0,813 м: …", with the levels at
// which the check cannot be computed in brackets: "(не рассчитывается при
// H0 = 1,567 м: выталкивающая сила равна весу колодца и грунта)".
std::string criticalLevelSentence(const CriticalLevel& level);
// "γ: 17,10 → nвс = 33,95 (выполняется); 18,90 → nвс = 37,53 (выполняется)".
std::string sensitivitySentence(const SensitivityRow& row);
// What the sensitivity table shows and how its rows are ranked.
std::string sensitivityHeading();

// The moved value of an input as the table shows it: angles in whole and
// tenths of degrees, unit weights with two decimals, levels with three (a
// level between millimetres, such as the deepest one, with its own digits).
std::string sensitiveValueText(SensitiveInput input, float value);

// The factor ρб / (ρб − ρв) with two decimals: 1,71 for 2400 kg/m³.
std::string ballastFactorText(double ballastDensity);

}  // namespace design
