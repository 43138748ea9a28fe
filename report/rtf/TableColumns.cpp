/*
 * Settles the table's width first, since percentages and shares depend on it, then sizes the fixed
 * and percentage columns in one pass and fills in the variable ones in a second.
 */
#include "report/rtf/TableColumns.h"

#include "report/rtf/RtfUnits.h"

#include <QTextTableFormat>

#include <algorithm>
#include <cmath>

namespace rtf {

namespace {

int lengthTwips(const QTextLength& length, int wholeTwips)
{
    switch (length.type()) {
    case QTextLength::FixedLength:
        return static_cast<int>(std::lround(length.rawValue() * kTwipsPerUnit));
    case QTextLength::PercentageLength:
        return static_cast<int>(std::lround(wholeTwips * length.rawValue() / 100));
    // Zero keeps variable columns out of the caller's sum until their share is known.
    default:
        return 0;
    }
}

int tableWidthTwips(const QTextTableFormat& format, int textWidthTwips)
{
    const QTextLength width = format.width();
    return width.type() == QTextLength::VariableLength ? textWidthTwips
                                                       : lengthTwips(width, textWidthTwips);
}

bool isVariable(const QTextLength& length)
{
    return length.type() == QTextLength::VariableLength;
}

}  // namespace

std::vector<int> columnWidthsTwips(const QTextTableFormat& format, int columns,
                                   int textWidthTwips)
{
    const int tableWidth = tableWidthTwips(format, textWidthTwips);
    QList<QTextLength> constraints = format.columnWidthConstraints();
    // Surplus constraints are dropped too, and a negative count gives an empty result.
    constraints.resize(std::max<qsizetype>(columns, 0));  // missing ones are variable

    std::vector<int> widths;
    widths.reserve(constraints.size());
    int constrainedTwips = 0;
    for (const QTextLength& constraint : constraints) {
        widths.push_back(lengthTwips(constraint, tableWidth));
        constrainedTwips += widths.back();
    }
    const auto variableColumns = std::count_if(constraints.begin(), constraints.end(), isVariable);
    // With no columns this returns the empty list; it also keeps the division below from dividing
    // by zero.
    if (variableColumns == 0)
        return widths;
    // For 9000 twips, one 25% column and two variable ones, the share is (9000 - 2250) / 2 = 3375.
    // Where the minimum takes over, the columns can add up to more than the table's width.
    const int share = std::max(kMinimumColumnTwips, (tableWidth - constrainedTwips) /
                                                        static_cast<int>(variableColumns));
    for (qsizetype i = 0; i < constraints.size(); ++i) {
        if (isVariable(constraints[i]))
            widths[static_cast<std::size_t>(i)] = share;
    }
    return widths;
}

}  // namespace rtf
