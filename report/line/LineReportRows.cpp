#include "report/line/LineReportRows.h"

#include "welltable/RowSummary.h"

#include <algorithm>
#include <iterator>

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
    {welltable::Column::ZGround, "Отметка земли, м"},
    {welltable::Column::ZBottom, "Отметка дна, м"},
    {welltable::Column::ZGw, "Отметка УГВ, м"},
};
constexpr qreal kElevationWidthPercent = 8;

bool hasElevations(const std::vector<welltable::CheckedRow>& rows)
{
    return std::ranges::any_of(rows, [](const welltable::CheckedRow& row) {
        return std::ranges::any_of(kElevationColumns, [&row](const ElevationColumn& elevation) {
            return !welltable::cellOf(row.cells, elevation.column).empty();
        });
    });
}

// The elevations' columns, every width scaled so that the table keeps the
// width it had.
void addElevationColumns(LineReportContents& contents)
{
    qreal before = 0;
    for (qreal width : contents.widthPercents)
        before += width;
    const qreal scale =
        before / (before + static_cast<qreal>(std::size(kElevationColumns)) * kElevationWidthPercent);
    for (qreal& width : contents.widthPercents)
        width *= scale;
    for (const ElevationColumn& elevation : kElevationColumns) {
        contents.headers << QString::fromUtf8(elevation.header);
        contents.widthPercents << kElevationWidthPercent * scale;
    }
}

}  // namespace

ReportInputs reportInputsOf(const calc::FlotationCase& record, const welltable::RowInputs& inputs)
{
    ReportInputs report;
    report.flotationCase = record;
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
    for (const welltable::SummaryHeader& header : welltable::kSummaryHeaders) {
        contents.headers << text(std::string(header.full));
        contents.widthPercents << header.widthPercent;
    }
    const bool elevations = hasElevations(rows);
    if (elevations)
        addElevationColumns(contents);
    contents.wells.reserve(rows.size());
    for (const welltable::CheckedRow& row : rows) {
        LineWell& well = contents.wells.emplace_back();
        well.name = text(welltable::cellOf(row.cells, welltable::Column::Name));
        for (const std::string& cell : welltable::summarizeRow(row.cells, row.result))
            well.summary << text(cell);
        for (const ElevationColumn& elevation : kElevationColumns) {
            if (elevations)
                well.summary << text(welltable::cellOf(row.cells, elevation.column));
        }
        well.failing = welltable::rowFails(row.result);
        well.report = rowReportInputs(row);
        if (well.report)
            well.report->wellName = well.name;
        // A dry well has no report, and no fault either: the verdict says why.
        well.problem = row.result.state() == welltable::RowState::WaterBelowBottom
                           ? text(std::string(welltable::kWaterBelowBottomVerdict))
                           : text(row.result.message);
    }
    return contents;
}

}  // namespace linereport
