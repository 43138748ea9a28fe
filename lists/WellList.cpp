#include "lists/WellList.h"

#include "calc/Presets.h"
#include "cli/BatchChecker.h"

#include <algorithm>

namespace lists {

namespace {

namespace presets = calc::presets;

using cli::kSoilColumns;
using cli::kWellColumns;

// The layout of a row that holds every column in the table's order.
const cli::ColumnLayout& fullLayout()
{
    static const cli::ColumnLayout layout = [] {
        cli::CsvRecord header;
        for (std::string_view name : cli::kColumnNames)
            header.fields.emplace_back(name);
        header.fieldCount = header.fields.size();
        header.line = 1;
        return cli::ColumnLayout(header);
    }();
    return layout;
}

cli::CsvRecord recordOf(const Row& row, long line)
{
    cli::CsvRecord record;
    record.fields.assign(row.begin(), row.end());
    record.fieldCount = record.fields.size();
    record.line = line;
    return record;
}

// "строка N, столбец «c»: text" from a message that may start with
// "строка N: " and, for a bad number, with "c: ".
std::string rowMessage(long line, std::string message, std::optional<Column> column)
{
    const std::string linePrefix = "строка " + std::to_string(line) + ": ";
    if (message.rfind(linePrefix, 0) == 0)
        message.erase(0, linePrefix.size());
    std::string where = "строка " + std::to_string(line);
    if (column) {
        const std::string name(cli::columnName(*column));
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

}  // namespace

void WellList::setRow(size_t index, Row row)
{
    Row& current = rows_.at(index);
    if (current == row)
        return;
    current = std::move(row);
    modified_ = true;
}

void WellList::insertRow(size_t at, Row row)
{
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(std::min(at, rows_.size())),
                 std::move(row));
    modified_ = true;
}

void WellList::removeRow(size_t index)
{
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(index));
    modified_ = true;
}

void WellList::moveRow(size_t from, size_t to)
{
    if (from == to || from >= rows_.size() || to >= rows_.size())
        return;
    Row moved = std::move(rows_[from]);
    rows_.erase(rows_.begin() + static_cast<std::ptrdiff_t>(from));
    rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(to), std::move(moved));
    modified_ = true;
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

std::optional<std::string> windowInputs(const Row& row, long line, cli::RowInputs& inputs)
{
    inputs.soilPreset = inputs.wellPreset = nullptr;  // every text written anew
    if (std::optional<cli::RowProblem> problem =
            fullLayout().readInputs(recordOf(row, line), inputs))
        return rowMessage(line, std::move(problem->message), problem->column);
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

RowResult evaluateRow(const Row& row, long line, bool designAnswers)
{
    RowResult result;
    cli::RowInputs inputs;
    bool inputsRead = false;
    const std::optional<cli::RowFailure> failure =
        cli::checkRow(fullLayout(), recordOf(row, line), result.record, inputs, inputsRead);
    if (failure) {
        result.message = rowMessage(line, failure->message, failure->column);
        result.column = failure->column;
        return result;
    }
    result.computed = true;
    if (designAnswers) {
        design::DesignOptions options;
        options.chart = false;
        result.design = design::analyseDesign(inputs.texts, options);
    }
    return result;
}

}  // namespace lists
