#include "calc/Verdict.h"

#include "calc/ComputeFlotation.h"

namespace calc {

Verdict decideVerdict(const FlotationCase& c)
{
    const double denominator = stabilityDenominator(c);
    const bool factorAbove = c.stabilityFactor > kRequiredStabilityFactor;
    const bool outweighed = denominator < 0;
    return Verdict{factorAbove || outweighed, factorAbove && !outweighed, outweighed};
}

std::string_view verdictSignText(const Verdict& v) { return v.greaterSign ? "> 1.5" : "< 1.5"; }

std::string_view verdictStateText(const Verdict& v)
{
    return v.met ? "выполняется" : "не выполняется";
}

std::string verdictReportText(const Verdict& v)
{
    std::string text(verdictStateText(v));
    if (v.reasonShown)
        text += ", так как (Gk+Ggr)>F";
    return text;
}

}  // namespace calc
