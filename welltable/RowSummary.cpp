/*
 * Turns a row and its result into the texts a list shows for one well. The cells that come from
 * the inputs are filled first, whatever became of the row, so a failed well can still be
 * recognised. The row's state then decides the rest: only a computed row goes on to the factor,
 * the verdict and the design answers. A column that is not set stays an empty string.
 */
#include "welltable/RowSummary.h"

#include "calc/Blanks.h"
#include "calc/NumberText.h"
#include "calc/Presets.h"
#include "calc/Verdict.h"
#include "design/DesignTexts.h"
#include "welltable/Elevations.h"

namespace welltable {

// Entries follow the order of SummaryColumn, whose values index a RowSummary. A column added there
// without its entry here still compiles and leaves an empty header at the end.
const std::array<SummaryHeader, kSummaryColumnCount> kSummaryHeaders{{
    {"Колодец", "Колодец", ""},
    {"D", "D", "мм"},
    {"H", "H", "м"},
    {"H0", "H0", "м"},
    {"m_доп", "mдоп", "кг"},
    {"n_вс", "nвс", ""},
    {"Вывод", "Условие устойчивости", ""},
    {"m_доп треб.", "mдоп треб.", "кг"},
    {"H0 кр", "H0 кр", "м"},
    {"Примечание", "Примечание", ""},
}};

namespace {

// The diameter box as the check of the row shows it: a row that names none is
// checked as the first standard well.
std::string checkedDiameter(const Row& row)
{
    const std::string& typed = cellOf(row, Column::Diameter);
    // A cell of blanks alone counts as empty; other text is returned as typed, not trimmed.
    if (calc::trimBlanks(typed).empty())
        return std::string(calc::presets::kStandardWells[0].diameter);
    return typed;
}

}  // namespace

RowSummary summarizeRow(const Row& row, const RowResult& result)
{
    RowSummary texts;
    const auto set = [&texts](SummaryColumn column, std::string text) {
        texts[static_cast<size_t>(column)] = std::move(text);
    };
    set(SummaryColumn::Name, cellOf(row, Column::Name));
    set(SummaryColumn::Diameter, checkedDiameter(row));
    // H and H0 as the check takes them: typed, or given by the elevations.
    set(SummaryColumn::Height,
        shownLevel(cellOf(row, Column::H), cellOf(row, Column::ZGround), cellOf(row, Column::ZBottom)));
    set(SummaryColumn::Level,
        shownLevel(cellOf(row, Column::H0), cellOf(row, Column::ZGround), cellOf(row, Column::ZGw)));
    set(SummaryColumn::ExtraMass, cellOf(row, Column::MDop));
    set(SummaryColumn::Note, cellOf(row, Column::Note));
    switch (result.state()) {
    case RowState::Computed: break;
    case RowState::WaterBelowBottom:
        set(SummaryColumn::Verdict, std::string(kWaterBelowBottomVerdict));
        set(SummaryColumn::RequiredMass, std::string(kNoAnswerNeeded));
        set(SummaryColumn::CriticalLevel, std::string(kNoAnswerNeeded));
        // The factor is left empty, since this row has no computed one.
        return texts;
    case RowState::Failed:
        set(SummaryColumn::Verdict, result.message);
        return texts;
    }
    set(SummaryColumn::Factor, calc::fixedNumberText(result.record.stabilityFactor, 2));
    set(SummaryColumn::Verdict, calc::verdictReportText(calc::decideVerdict(result.record)));
    set(SummaryColumn::RequiredMass, design::requiredMassText(result.design.mass));
    set(SummaryColumn::CriticalLevel, design::criticalLevelText(result.design.level));
    return texts;
}

bool rowFails(const RowResult& result)
{
    return failsCheck(result.state(), result.record);
}

}  // namespace welltable
