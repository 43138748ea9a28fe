// What the panel «Колодцы» and the line's report show of each well.
#include "welltable/RowSummary.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using welltable::Column;
using welltable::SummaryColumn;

struct SummaryCase {
    const char* name;
    std::function<void(welltable::Row&)> change;
    SummaryColumn column;
    const char* shown;
};

void PrintTo(const SummaryCase& summaryCase, std::ostream* os) { *os << summaryCase.name; }

std::function<void(welltable::Row&)> withDiameter(const char* diameter)
{
    return [diameter](welltable::Row& row) { welltable::cellOf(row, Column::Diameter) = diameter; };
}

class RowSummaryTest : public ::testing::TestWithParam<SummaryCase> {};

TEST_P(RowSummaryTest, ShowsWhatTheRowWasCheckedWith)
{
    welltable::Row row = welltable::defaultRow("К-1");
    GetParam().change(row);
    const welltable::RowSummary summary =
        welltable::summarizeRow(row, welltable::evaluateRow(row, 2, false));
    EXPECT_EQ(summary[static_cast<std::size_t>(GetParam().column)], GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, RowSummaryTest,
    ::testing::Values(
        // A row that names no diameter is checked as the 630 mm well.
        SummaryCase{"DefaultedDiameter", withDiameter(" "), SummaryColumn::Diameter, "630"},
        SummaryCase{"TypedDiameter", withDiameter("1000"), SummaryColumn::Diameter, "1000"},
        // The weight beyond the uplift: the negative n_вс with the verdict's reason.
        SummaryCase{"OutweighedFactor", withDiameter("800"), SummaryColumn::Factor, "-44,03"},
        SummaryCase{"OutweighedVerdict", withDiameter("800"), SummaryColumn::Verdict,
                    "выполняется, так как (Gk+Ggr)>F"},
        SummaryCase{"PlainVerdict", [](welltable::Row&) {}, SummaryColumn::Verdict, "выполняется"},
        SummaryCase{"DryWell", [](welltable::Row& r) { welltable::cellOf(r, Column::H0) = "2"; },
                    SummaryColumn::Verdict, "вода ниже дна колодца — всплытия нет"},
        // What the network said of the well goes with it.
        SummaryCase{"NetworkNote",
                    [](welltable::Row& r) {
                        welltable::cellOf(r, Column::Diameter) = "";
                        welltable::cellOf(r, Column::Note) =
                            "в модели нет диаметра колодца: принят 630 мм";
                    },
                    SummaryColumn::Note, "в модели нет диаметра колодца: принят 630 мм"}));

}  // namespace
