#include "report/line/LineReportRows.h"

#include "welltable/RowSummary.h"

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
    contents.wells.reserve(rows.size());
    for (const welltable::CheckedRow& row : rows) {
        LineWell& well = contents.wells.emplace_back();
        well.name = text(welltable::cellOf(row.cells, welltable::Column::Name));
        for (const std::string& cell : welltable::summarizeRow(row.cells, row.result))
            well.summary << text(cell);
        well.failing = welltable::rowFails(row.result);
        well.report = rowReportInputs(row);
        if (well.report)
            well.report->wellName = well.name;
        well.problem = text(row.result.message);
    }
    return contents;
}

}  // namespace linereport
