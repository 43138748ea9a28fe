#include "report/filling/ReportInsertions.h"

#include "calc/Verdict.h"

namespace reportdoc {

namespace {

using calc::FlotationCase;

// Concatenates literal texts and value texts: a member stands for its text.
class TextBuilder {
public:
    explicit TextBuilder(const calc::ReportValueTexts& values) : values_(values) {}

    template <typename... Parts>
    QString operator()(const Parts&... parts) const
    {
        QString text;
        (append(text, parts), ...);
        return text;
    }

private:
    void append(QString& text, float FlotationCase::*member) const
    {
        text += QString::fromStdString(values_.ValueText(member));
    }
    void append(QString& text, const char* literal) const { text += QString::fromUtf8(literal); }
    void append(QString& text, const QString& literal) const { text += literal; }

    const calc::ReportValueTexts& values_;
};

constexpr auto unitWeight = &FlotationCase::unitWeight;
constexpr auto unitWeightGw = &FlotationCase::unitWeightGw;
constexpr auto frictionInner = &FlotationCase::frictionInner;
constexpr auto frictionOuter = &FlotationCase::frictionOuter;
constexpr auto frictionInnerGw = &FlotationCase::frictionInnerGw;
constexpr auto frictionOuterGw = &FlotationCase::frictionOuterGw;
constexpr auto massKineta = &FlotationCase::massKineta;
constexpr auto massRing = &FlotationCase::massRing;
constexpr auto massCone = &FlotationCase::massCone;
constexpr auto heightKineta = &FlotationCase::heightKineta;
constexpr auto heightRing = &FlotationCase::heightRing;
constexpr auto heightCone = &FlotationCase::heightCone;
constexpr auto heightTelescope = &FlotationCase::heightTelescope;
constexpr auto heightCylinder = &FlotationCase::heightCylinder;
constexpr auto diameterOuter = &FlotationCase::diameterOuter;
constexpr auto diameterTelescope = &FlotationCase::diameterTelescope;
constexpr auto wellHeight = &FlotationCase::wellHeight;
constexpr auto waterLevel = &FlotationCase::waterLevel;
constexpr auto extraMass = &FlotationCase::extraMass;
constexpr auto ringCount = &FlotationCase::ringCount;
constexpr auto wellWeight = &FlotationCase::wellWeight;
constexpr auto earthPressureCoef = &FlotationCase::earthPressureCoef;
constexpr auto earthPressureCoefGw = &FlotationCase::earthPressureCoefGw;
constexpr auto reducedHeight = &FlotationCase::reducedHeight;
constexpr auto zoneHeight1 = &FlotationCase::zoneHeight1;
constexpr auto zoneHeight2 = &FlotationCase::zoneHeight2;
constexpr auto zoneHeight3 = &FlotationCase::zoneHeight3;
constexpr auto frictionForce1 = &FlotationCase::frictionForce1;
constexpr auto frictionForce2 = &FlotationCase::frictionForce2;
constexpr auto frictionForce3 = &FlotationCase::frictionForce3;
constexpr auto frictionForce = &FlotationCase::frictionForce;
constexpr auto coneDiameterAtWater = &FlotationCase::coneDiameterAtWater;
constexpr auto soilWeight = &FlotationCase::soilWeight;
constexpr auto buoyancyForce = &FlotationCase::buoyancyForce;
constexpr auto stabilityFactor = &FlotationCase::stabilityFactor;

// Ka*γ*z1*z1*π*D*tg φ = T1, the same in every zone. Its π is the only one
// printed in the general number format (3,14 with the decimal comma); the
// other friction formulas carry a literal "3.14".
QString topZoneFrictionText(const TextBuilder& t)
{
    return t(earthPressureCoef, "*", unitWeight, "*", zoneHeight1, "*", zoneHeight1, "*",
             QString::fromStdString(calc::GeneralNumberText(3.14)), "*", diameterOuter, "*",
             "tg", frictionInner, "=", frictionForce1);
}

// T1 + T2 + T3 = T
QString totalFrictionText(const TextBuilder& t)
{
    return t(frictionForce1, " + ", frictionForce2, " + ", frictionForce3, " = ", frictionForce);
}

// Water level in the telescope.
QList<Insertion> waterZone1(const TextBuilder& t)
{
    return {
        {51, 10, t(waterLevel)},
        {54, 11, topZoneFrictionText(t)},
        {57, 20, t(heightTelescope, "+", heightCone, "-", waterLevel, "=", zoneHeight2)},
        {62, 12,
         t(earthPressureCoefGw, "*", unitWeightGw, "*(2*", reducedHeight, "+", zoneHeight2, ")*",
           zoneHeight2, "*3.14*", diameterOuter, "*tg", frictionInnerGw, "=", frictionForce2)},
        {65, 10, t(heightCylinder)},
        {70, 12,
         t(earthPressureCoefGw, "*", unitWeightGw, "*(2*(", reducedHeight, "+", zoneHeight2,
           ")+", zoneHeight3, ")*", zoneHeight3, "*3.14*", diameterOuter, "*tg",
           frictionOuterGw, "=", frictionForce3)},
        {72, 25, totalFrictionText(t)},
        {77, 15,
         t("(", unitWeight, "*", zoneHeight1, "*(", diameterOuter, "^2", "-", diameterTelescope,
           "^2)+", unitWeightGw, "*(", zoneHeight2, "*", diameterOuter, "^2-(", heightTelescope,
           "-", zoneHeight1, ")*", diameterTelescope, "^2-(", heightCone, "/3)*(", diameterOuter,
           "^2", "+", diameterTelescope, "^2", "+", diameterOuter, "*", diameterTelescope,
           ")))=", soilWeight)},
        {82, 17,
         t("((", heightTelescope, "-", zoneHeight1, ")*", diameterTelescope, "^2", "+(",
           heightCone, "/3)*(", diameterOuter, "^2+", diameterTelescope, "^2+", diameterOuter,
           "*", diameterTelescope, ")+", heightCylinder, "*", diameterOuter, "^2", ")=",
           buoyancyForce)},
    };
}

// Water level in the conical part.
QList<Insertion> waterZone2(const TextBuilder& t)
{
    return {
        {49, 10, t(zoneHeight1)},
        {54, 12, topZoneFrictionText(t)},
        {57, 20, t(heightTelescope, "+", heightCone, "-", waterLevel, "=", zoneHeight2)},
        {62, 12,
         t(earthPressureCoefGw, "*", unitWeightGw, "*(2*", reducedHeight, "+", zoneHeight2, ")*",
           zoneHeight2, "*3.14*", diameterOuter, "*tg", frictionInnerGw, "=", frictionForce2)},
        {67, 12,
         t(earthPressureCoefGw, "*", unitWeightGw, "*(2*(", reducedHeight, "+", zoneHeight2,
           ")+", heightCylinder, ")*", heightCylinder, "*3.14*", diameterOuter, "*tg",
           frictionOuterGw, "=", frictionForce3)},
        {69, 25, totalFrictionText(t)},
        {74, 4,
         t(diameterTelescope, "+((", diameterOuter, "-", diameterTelescope, ")/", heightCone,
           ")*(", zoneHeight1, "-", heightTelescope, ")=", coneDiameterAtWater)},
        {79, 15,
         t("(", unitWeight, "*(", heightTelescope, "*(", diameterOuter, "^2-",
           diameterTelescope, "^2)+((", zoneHeight1, "-", heightTelescope, ")/3)*(3*",
           diameterOuter, "^2-", coneDiameterAtWater, "^2-", diameterTelescope, "^2-",
           coneDiameterAtWater, "*", diameterTelescope, "))+", unitWeightGw, "*(", zoneHeight2,
           "/3)*(2*", diameterOuter, "^2-", coneDiameterAtWater, "^2-", diameterOuter, "*",
           coneDiameterAtWater, "))=", soilWeight)},
        {84, 17,
         t("(", heightCylinder, "*", diameterOuter, "^2+", "(", zoneHeight2, "/3)*(",
           diameterOuter, "^2", "+", coneDiameterAtWater, "^2", "+", diameterOuter, "*",
           coneDiameterAtWater, "))=", buoyancyForce)},
    };
}

// Water level in the cylindrical part.
QList<Insertion> waterZone3(const TextBuilder& t)
{
    return {
        {49, 15, t(heightTelescope, "+", heightCone, "=", zoneHeight1)},
        {54, 12, topZoneFrictionText(t)},
        {57, 20, t(waterLevel, "-", heightTelescope, "-", heightCone, "=", zoneHeight2)},
        {62, 12,
         t(earthPressureCoef, "*", unitWeight, "*(2*", zoneHeight1, "+", zoneHeight2, ")*",
           zoneHeight2, "*3.14*", diameterOuter, "*tg", frictionOuter, "=", frictionForce2)},
        {65, 25,
         t(heightTelescope, "+", heightCone, "+", heightCylinder, "-", waterLevel, "=",
           zoneHeight3)},
        {70, 12,
         t(earthPressureCoefGw, "*", unitWeightGw, "*(2*", reducedHeight, "+", zoneHeight3, ")*",
           zoneHeight3, "*3.14*", diameterOuter, "*tg", frictionOuterGw, "=", frictionForce3)},
        {72, 25, totalFrictionText(t)},
        {77, 15,
         t(unitWeight, "*(", heightTelescope, "*(", diameterOuter, "^2-", diameterTelescope,
           "^2)+(", heightCone, "/3)*(2*", diameterOuter, "^2-", diameterTelescope, "^2-",
           diameterOuter, "*", diameterTelescope, "))=", soilWeight)},
        {82, 16, t(diameterOuter, "^2*", zoneHeight3, "=", buoyancyForce)},
    };
}

}  // namespace

QList<Insertion> headInsertions(const calc::ReportValueTexts& values, const ReportInputs& source)
{
    const TextBuilder t(values);
    QList<Insertion> head{
        {4, 13, source.soilTypeText},
        // Line 6 takes six values at the template's own columns, right to
        // left, so that a value of any length leaves the places of those
        // before it where they are.
        {6, 74, t(unitWeightGw)},
        {6, 64, t(frictionOuterGw)},
        {6, 53, t(frictionInnerGw)},
        {6, 44, t(frictionOuter)},
        {6, 35, t(frictionInner)},
        {6, 22, t(unitWeight)},
        {8, 42, t(source.diameterText, ":")},
        {10, 20, t(massKineta)},
        {11, 20, t(massRing)},
        {12, 30, t(massCone)},
        {13, 21, t(heightKineta)},
        {14, 21, t(heightRing)},
        {15, 31, t(heightCone)},
        {16, 24, t(heightTelescope)},
        {17, 36, t(diameterOuter)},
        {18, 31, t(diameterTelescope)},
        {19, 19, t(wellHeight)},
        {21, 27, t(waterLevel)},
        // Without the extra mass the dash stands one column further right.
        source.extraMassOn ? Insertion{20, 27, t(" = ", extraMass, " (кг)")}
                           : Insertion{20, 28, t("-")},
        {26, 12, t(heightTelescope)},
        {27, 12, t(heightCone)},
        // The raw ring count (h_в − h_кин) / h_кол, then the whole count N.
        {30, 25,
         t("( ", heightCylinder, " - ", heightKineta, " )/ ", heightRing, " = ", ringCount)},
        // G_k from the masses; the template holds the factor 0,001 in front.
        source.extraMassOn
            ? Insertion{33, 45,
                        t("( ", massKineta, " + ", extraMass, " + ", ringCount, " * ", massRing,
                          " + ", massCone, ") * 9.8 = ", wellWeight)}
            : Insertion{33, 45,
                        t("( ", massKineta, " + ", ringCount, " * ", massRing, " + ", massCone,
                          ") * 9.8 = ", wellWeight)},
        // The ends of tg²(45 − φ/2) and tg²(45 − φ'/2).
        {36, 25, t(frictionInner, "/2)=", earthPressureCoef)},
        {39, 28, t(frictionInnerGw, "/2)=", earthPressureCoefGw)},
        // h_пр = γ·H0/γ'
        {42, 16, t(unitWeight, " * ", waterLevel, " / ", unitWeightGw, " = ", reducedHeight)},
    };
    return head;
}

QList<Insertion> zoneInsertions(int waterZone, const calc::ReportValueTexts& values)
{
    const TextBuilder t(values);
    switch (waterZone) {
    case 1:
        return waterZone1(t);
    case 2:
        return waterZone2(t);
    case 3:
        return waterZone3(t);
    default:
        return {};
    }
}

QList<Insertion> verdictInsertions(const calc::FlotationCase& record,
                                   const calc::ReportValueTexts& values)
{
    const TextBuilder t(values);
    const int sectionLength = record.reportSectionLength;
    const int lineShift = record.reportLineShift;
    // The sign and the reason follow the same decision as the result panel,
    // taken on the stored values, not on the rounded texts.
    const calc::Verdict verdict = calc::decideVerdict(record);
    return {
        {sectionLength + lineShift + 47, 22,
         t(frictionForce, "/(", buoyancyForce, "-", wellWeight, "-", soilWeight, ")", "=",
           stabilityFactor)},
        {sectionLength + 49, 2, QString::fromStdString(std::string(calc::verdictSignText(verdict)))},
        {sectionLength + 51, 41, QString::fromStdString(calc::verdictReportText(verdict))},
    };
}

}  // namespace reportdoc
