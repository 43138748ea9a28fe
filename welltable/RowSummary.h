#pragma once

#include "welltable/WellRow.h"

#include <array>
#include <string>
#include <string_view>

// What a list shows of each well beside its inputs: the same columns in the
// panel «Колодцы» and in the summary table of the line's report.
namespace welltable {

enum class SummaryColumn {
    Name,
    Diameter,
    Height,
    Level,
    ExtraMass,
    Factor,
    Verdict,
    RequiredMass,
    CriticalLevel,
    Note,  // what an imported network said of the well ("принят 630 мм")
    Count
};
inline constexpr size_t kSummaryColumnCount = static_cast<size_t>(SummaryColumn::Count);

struct SummaryHeader {
    std::string_view brief;  // fits a narrow column ("H0 кр")
    // A printed table's: the name ("H0 кр"), and the unit under it, if any.
    std::string_view name;
    std::string_view unit;
};
extern const std::array<SummaryHeader, kSummaryColumnCount> kSummaryHeaders;

using RowSummary = std::array<std::string, kSummaryColumnCount>;

// The row's texts: the inputs as typed (the diameter the row is checked
// with, the 630 mm well when it gives none), n_вс with two decimals, the
// verdict as the check gives it (with its reason beside a negative n_вс),
// the design answers and the row's note; a row that could not be computed
// has its message in the verdict column and nothing in the answers.
RowSummary summarizeRow(const Row& row, const RowResult& result);

// A well to mark: its check fails, or it could not be computed.
bool rowFails(const RowResult& result);

}  // namespace welltable
