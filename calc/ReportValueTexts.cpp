#include "calc/ReportValueTexts.h"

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

const std::string& ReportValueTexts::ValueText(float FlotationCase::*member) const
{
    static const std::string kNone;
    const int index = indexOf(member);
    return index < 0 ? kNone : texts_[static_cast<size_t>(index)];
}

}  // namespace calc
