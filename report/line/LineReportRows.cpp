#include "report/line/LineReportRows.h"

#include "welltable/RowSummary.h"

#include <algorithm>

namespace linereport {

namespace {

QString text(const std::string& utf8) { return QString::fromStdString(utf8); }

// What the report of a computed row is built from; none for a row that
// could not be computed.
std::optional<ReportInputs> rowReportInputs(const welltable::CheckedRow& row)
{
    welltable::RowInputs inputs;
    if (!row.result.computed || welltable::windowInputs(row.cells, row.line, inputs))
        return std::nullopt;
    return reportInputsOf(row.result.record, inputs);
}

// The elevations a line imported from its design gives, in the summary
// table after the panel's columns.
struct ElevationColumn {
    welltable::Column column;
    const char* header;
};
constexpr ElevationColumn kElevationColumns[] = {
    {welltable::Column::ZGround, "Отм. земли"},
    {welltable::Column::ZBottom, "Отм. дна"},
    {welltable::Column::ZGw, "Отм. УГВ"},
};
const QString kElevationUnit = QStringLiteral("м");

// Some row has a text in `column`.
bool anyHas(const std::vector<welltable::CheckedRow>& rows, welltable::Column column)
{
    return std::ranges::any_of(rows, [column](const welltable::CheckedRow& row) {
        return !welltable::cellOf(row.cells, column).empty();
    });
}

bool hasElevations(const std::vector<welltable::CheckedRow>& rows)
{
    return std::ranges::any_of(kElevationColumns, [&rows](const ElevationColumn& elevation) {
        return anyHas(rows, elevation.column);
    });
}

}  // namespace

ReportInputs reportInputsOf(const calc::FlotationCase& record, const welltable::RowInputs& inputs)
{
    ReportInputs report;
    report.flotationCase = record;
    report.inputTexts = inputs.texts;
    report.soilTypeText = text(inputs.soilTypeText);
    report.diameterText = text(inputs.diameterText);
    report.extraMassOn = inputs.texts.extraMassOn;
    return report;
}

LineReportContents lineReportContents(const std::vector<welltable::CheckedRow>& rows,
                                      const QString& source)
{
    LineReportContents contents;
    contents.source = source;
    // The note of an imported network, and its elevations, only for a line
    // that has them.
    const bool notes = anyHas(rows, welltable::Column::Note);
    const bool elevations = hasElevations(rows);
    const auto shown = [notes](std::size_t column) {
        return notes || column != static_cast<std::size_t>(welltable::SummaryColumn::Note);
    };
    for (std::size_t column = 0; column < welltable::kSummaryColumnCount; ++column) {
        if (!shown(column))
            continue;
        const welltable::SummaryHeader& header = welltable::kSummaryHeaders[column];
        contents.headers << text(std::string(header.name));
        contents.units << text(std::string(header.unit));
    }
    for (const ElevationColumn& elevation : kElevationColumns) {
        if (elevations) {
            contents.headers << QString::fromUtf8(elevation.header);
            contents.units << kElevationUnit;
        }
    }
    contents.wells.reserve(rows.size());
    for (const welltable::CheckedRow& row : rows) {
        LineWell& well = contents.wells.emplace_back();
        well.name = text(welltable::cellOf(row.cells, welltable::Column::Name));
        const welltable::RowSummary summary = welltable::summarizeRow(row.cells, row.result);
        for (std::size_t column = 0; column < summary.size(); ++column) {
            if (shown(column))
                well.summary << text(summary[column]);
        }
        for (const ElevationColumn& elevation : kElevationColumns) {
            if (elevations)
                well.summary << text(welltable::cellOf(row.cells, elevation.column));
        }
        well.failing = welltable::rowFails(row.result);
        well.report = rowReportInputs(row);
        if (well.report)
            well.report->wellName = well.name;
        // A dry well has no pages and no fault: its verdict in the summary
        // says why.
        well.ownPages = row.result.state() != welltable::RowState::WaterBelowBottom;
        well.problem = text(row.result.message);
    }
    return contents;
}

}  // namespace linereport
