#pragma once

#include "calc/FlotationCase.h"

#include <string>
#include <string_view>

namespace calc {

// The decision drawn from a completed calculation, shared by the result panel,
// the report and the batch checker so that they never disagree.
//
//   n_вс > 1.5, F − G_k − G_гр ≥ 0   ">"  met
//   n_вс > 1.5, F − G_k − G_гр < 0   "<"  met, because G_k + G_гр > F
//   n_вс ≤ 1.5, F − G_k − G_гр ≥ 0   "<"  not met
//   n_вс ≤ 1.5, F − G_k − G_гр < 0   "<"  met, because G_k + G_гр > F
//
// A negative denominator means the well and the soil on it outweigh the
// buoyant force: the well cannot float whatever the factor says.
struct Verdict {
    bool met = false;          // the stability condition holds
    bool greaterSign = false;  // the factor is shown as "> 1.5" rather than "< 1.5"
    bool reasonShown = false;  // the explanation "G_k + G_гр > F" applies
};

inline constexpr double kRequiredStabilityFactor = 1.5;

Verdict decideVerdict(const FlotationCase& c);

// "> 1.5" or "< 1.5".
std::string_view verdictSignText(const Verdict& v);
// "выполняется" or "не выполняется".
std::string_view verdictStateText(const Verdict& v);
// The report's verdict line: the state, followed by ", так как (Gk+Ggr)>F"
// when the reason applies.
std::string verdictReportText(const Verdict& v);

}  // namespace calc
