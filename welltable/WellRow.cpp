#include "welltable/WellRow.h"

#include "calc/Blanks.h"
#include "calc/Presets.h"
#include "welltable/RowCheck.h"

#include <algorithm>

namespace welltable {

namespace {

namespace presets = calc::presets;

}  // namespace

const ColumnLayout& everyColumnLayout()
{
    static const ColumnLayout layout = ColumnLayout::ofEveryColumn();
    return layout;
}

TableRecord recordOf(const Row& row, long line)
{
    TableRecord record;
    record.fields.assign(row.begin(), row.end());
    record.fieldCount = record.fields.size();
    record.line = line;
    return record;
}

Row rowOf(const TableRecord& record, const ColumnLayout& layout)
{
    Row row;
    for (size_t i = 0; i < kColumnCount; ++i)
        row[i] = layout.field(record, static_cast<Column>(i)).value_or(std::string_view());
    if (!layout.has(Column::H) && !layout.elevationsGiveHeight(record))
        cellOf(row, Column::H) = presets::kInitialWellHeight;
    if (!layout.has(Column::H0) && !layout.elevationsGiveLevel(record))
        cellOf(row, Column::H0) = presets::kInitialWaterLevel;
    // The line's groundwater elevation, where the row takes it, stays with
    // the row.
    std::string& water = cellOf(row, Column::ZGw);
    if (calc::trimBlanks(water).empty())
        water = layout.groundwaterElevation(record);
    return row;
}

std::string rowMessage(long line, std::string message, std::optional<Column> column,
                       const ColumnLayout& layout)
{
    const std::string linePrefix = "строка " + std::to_string(line) + ": ";
    if (message.rfind(linePrefix, 0) == 0)
        message.erase(0, linePrefix.size());
    std::string where = "строка " + std::to_string(line);
    if (column) {
        const std::string& name = layout.nameOf(*column);
        if (message.rfind(name + ": ", 0) == 0)
            message.erase(0, name.size() + 2);
        const std::string named = "столбец «" + name + "»";
        if (message.rfind(named, 0) == 0) {
            message.erase(0, named.size());
            if (message.rfind(": ", 0) == 0)
                message.erase(0, 2);
            else if (!message.empty() && message[0] == ' ')
                message.erase(0, 1);
        }
        where += ", " + named;
    }
    return where + ": " + message;
}

Row defaultRow(std::string name)
{
    Row row;
    cellOf(row, Column::Name) = std::move(name);
    cellOf(row, Column::Soil) = presets::kSand;
    cellOf(row, Column::Diameter) = presets::kStandardWells[0].diameter;
    cellOf(row, Column::H) = presets::kInitialWellHeight;
    cellOf(row, Column::H0) = presets::kInitialWaterLevel;
    return row;
}

std::optional<std::string> windowInputs(const Row& row, long line, RowInputs& inputs,
                                        const ColumnLayout& layout)
{
    inputs.soilPreset = inputs.wellPreset = nullptr;  // every text written anew
    if (std::optional<RowProblem> problem = layout.readInputs(recordOf(row, line), inputs))
        return rowMessage(line, std::move(problem->message), problem->column, layout);
    return std::nullopt;
}

Row rowFromWindow(std::string_view name, const calc::InputTexts& texts,
                  std::string_view soilTypeText, std::string_view diameterText)
{
    Row row;
    cellOf(row, Column::Name) = name;
    if (soilTypeText == presets::kSand) {
        cellOf(row, Column::Soil) = presets::kSand;
    } else {
        cellOf(row, Column::Soil) = presets::kFreeEntry;
        for (size_t i = 0; i < kSoilColumns.size(); ++i)
            cellOf(row, kSoilColumns[i]) = texts.soil[i];
    }
    const bool standard = std::ranges::find(presets::kStandardWells, diameterText,
                                            &presets::StandardWell::diameter) !=
                          presets::kStandardWells.end();
    if (standard) {
        cellOf(row, Column::Diameter) = diameterText;
    } else {
        cellOf(row, Column::Diameter) = presets::kFreeEntry;
        for (size_t i = 0; i < kWellColumns.size(); ++i)
            cellOf(row, kWellColumns[i]) = texts.well[i];
    }
    cellOf(row, Column::H) = texts.wellHeight;
    cellOf(row, Column::H0) = texts.waterLevel;
    if (texts.extraMassOn)
        cellOf(row, Column::MDop) = texts.extraMass;
    return row;
}

RowResult evaluateRow(const Row& row, long line, bool designAnswers, const ColumnLayout& layout)
{
    RowResult result;
    RowInputs inputs;
    bool inputsRead = false;
    const std::optional<RowFailure> failure =
        checkRow(layout, recordOf(row, line), result.record, inputs, inputsRead);
    if (failure) {
        result.message = rowMessage(line, failure->message, failure->column, layout);
        result.column = failure->column;
        return result;
    }
    result.computed = true;
    if (designAnswers)
        result.design = designAnswersOf(inputs.texts);
    return result;
}

design::DesignAnalysis designAnswersOf(const calc::InputTexts& texts, double ballastDensity)
{
    design::DesignOptions options;
    options.ballastDensity = ballastDensity;
    options.chart = false;
    try {
        return design::analyseDesign(texts, options);
    } catch (const std::exception& e) {
        design::DesignAnalysis none;
        none.refusal = e.what();
        return none;
    }
}

}  // namespace welltable
