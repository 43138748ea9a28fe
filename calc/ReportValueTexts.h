#pragma once

#include "calc/FlotationCase.h"
#include "calc/InputTexts.h"
#include "calc/NumberText.h"

#include <array>
#include <string>
#include <string_view>

namespace calc {

// A member the report prints, with its number of decimals. Every number of the
// report is one of these texts, formatted once per report build, so a value
// reads the same wherever it appears.
struct ReportValue {
    std::string_view name;
    float FlotationCase::*member;
    int decimals;
};

#define FLOTATION_REPORT_VALUE(m, d) ReportValue{#m, &FlotationCase::m, d}
inline constexpr std::array<ReportValue, 35> kReportValues{
    FLOTATION_REPORT_VALUE(unitWeight, 2),        FLOTATION_REPORT_VALUE(frictionInner, 0),
    FLOTATION_REPORT_VALUE(frictionOuter, 0),     FLOTATION_REPORT_VALUE(frictionInnerGw, 0),
    FLOTATION_REPORT_VALUE(frictionOuterGw, 0),   FLOTATION_REPORT_VALUE(unitWeightGw, 2),
    FLOTATION_REPORT_VALUE(massKineta, 2),        FLOTATION_REPORT_VALUE(massRing, 2),
    FLOTATION_REPORT_VALUE(massCone, 2),          FLOTATION_REPORT_VALUE(heightKineta, 2),
    FLOTATION_REPORT_VALUE(heightRing, 2),        FLOTATION_REPORT_VALUE(heightCone, 2),
    FLOTATION_REPORT_VALUE(heightTelescope, 2),   FLOTATION_REPORT_VALUE(diameterOuter, 2),
    FLOTATION_REPORT_VALUE(diameterTelescope, 2), FLOTATION_REPORT_VALUE(wellHeight, 2),
    FLOTATION_REPORT_VALUE(waterLevel, 2),        FLOTATION_REPORT_VALUE(frictionForce1, 3),
    FLOTATION_REPORT_VALUE(frictionForce2, 3),    FLOTATION_REPORT_VALUE(frictionForce3, 3),
    FLOTATION_REPORT_VALUE(zoneHeight1, 2),       FLOTATION_REPORT_VALUE(zoneHeight2, 2),
    FLOTATION_REPORT_VALUE(zoneHeight3, 2),       FLOTATION_REPORT_VALUE(heightCylinder, 2),
    FLOTATION_REPORT_VALUE(reducedHeight, 3),     FLOTATION_REPORT_VALUE(frictionForce, 3),
    FLOTATION_REPORT_VALUE(coneDiameterAtWater, 3), FLOTATION_REPORT_VALUE(soilWeight, 3),
    FLOTATION_REPORT_VALUE(buoyancyForce, 3),     FLOTATION_REPORT_VALUE(wellWeight, 3),
    FLOTATION_REPORT_VALUE(stabilityFactor, 2),   FLOTATION_REPORT_VALUE(ringCount, 0),
    FLOTATION_REPORT_VALUE(extraMass, 2),         FLOTATION_REPORT_VALUE(earthPressureCoef, 3),
    FLOTATION_REPORT_VALUE(earthPressureCoefGw, 3),
};
#undef FLOTATION_REPORT_VALUE

// The number of decimals the report gives a member; -1 for a member the
// report does not print.
int reportDecimals(float FlotationCase::*member);

// The report's number texts, refilled at every report build.
class ReportValueTexts {
public:
    // Formats the 35 printed members of the record, each in fixed notation with
    // precision 5 and its own number of decimals.
    void FormatReportValues(const FlotationCase& c, char separator = kDecimalComma);

    // The same for a record computed from `typed`, where an input is printed
    // as it was typed: with at least the decimals of its text (φ typed
    // "32,5" is "32,5", not "33", so that tg²(45° − φ/2) adds up), and as the
    // number typed wherever the fixed text would say another (m_кин typed
    // "1005,12" is not "1005,10"). An input whose fixed text says the number
    // typed, as every input typed with the usual decimals does, is printed as
    // FormatReportValues prints it; what is computed always is.
    void FormatReportValues(const FlotationCase& c, const InputTexts& typed,
                            char separator = kDecimalComma);

    // The text of a printed member as the last FormatReportValues wrote it
    // (empty before the first build, and for a member the report never prints).
    const std::string& ValueText(float FlotationCase::*member) const;

    // Every text in the order of kReportValues.
    const std::array<std::string, kReportValues.size()>& texts() const { return texts_; }

private:
    std::array<std::string, kReportValues.size()> texts_;
};

}  // namespace calc
