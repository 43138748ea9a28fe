/*
 * Turns a table's header into a map from column to field position, then uses it to turn row after
 * row into the texts a check is calculated from. The constructor resolves header cells through
 * headerColumn and throws on unusable ones, while a row's problems come back as values. readInputs
 * reads cells through field, value and trimmedField, which differ in how they treat blanks and
 * absent columns. A groundwater elevation for the line has to be set before the rows it should
 * affect are read. After a failed conversion, unconvertibleColumn leads from the bad text back to
 * its column.
 */
#include "welltable/ColumnLayout.h"

#include "calc/Blanks.h"
#include "calc/CalcErrors.h"
#include "calc/NumberText.h"
#include "calc/Presets.h"
#include "text/LetterCase.h"
#include "text/Quoted.h"
#include "welltable/ColumnAliases.h"
#include "welltable/ColumnUnits.h"
#include "welltable/Elevations.h"

#include <algorithm>

namespace welltable {

namespace {

namespace presets = calc::presets;
using text::quoted;
using text::quotedExcerpt;

// Two bytes in UTF-8, so it is cut off as a string and not as one char.
constexpr std::string_view kNoBreakSpace = "\xC2\xA0";

// The text without the blanks and no-break spaces around it: a cell of
// Excel often ends in a no-break space pasted with its value.
std::string_view trimmedValue(std::string_view text)
{
    // A round strips the blanks and then at most one no-break space, so mixed runs such as blank,
    // no-break space, blank go too. A round that does not return shortens the text, so the loop
    // ends.
    for (;;) {
        const std::string_view trimmed = calc::trimBlanks(text);
        if (trimmed.starts_with(kNoBreakSpace))
            text = trimmed.substr(kNoBreakSpace.size());
        else if (trimmed.ends_with(kNoBreakSpace))
            text = trimmed.substr(0, trimmed.size() - kNoBreakSpace.size());
        else
            return trimmed;
    }
}

// The text a value converts from: trimmed of blanks and no-break spaces,
// unless nothing else is there (a text of blanks stays what it is, which
// the calculation refuses as no number).
std::string_view valueText(std::string_view text)
{
    const std::string_view trimmed = trimmedValue(text);
    return trimmed.empty() ? text : trimmed;
}

// True when the header holds no name from its field `first` on.
bool nothingFrom(const TableRecord& header, size_t first)
{
    // Text beyond the kept fields counts as a name as well. `first` must not exceed the number of
    // fields, or the iterator would start past the end.
    return !header.textPastKeptFields &&
           std::all_of(header.fields.begin() + static_cast<std::ptrdiff_t>(first), header.fields.end(),
                       [](const std::string& name) { return trimmedValue(name).empty(); });
}

// The column a header cell names: by its name alone, or by its name and
// the unit its values are in after a comma («H, м», «m_доп, кг»), which
// must be the unit the column is read in.
Column headerColumn(std::string_view name, const std::string& line)
{
    if (const std::optional<Column> known = columnOfHeader(name))
        return *known;
    // The last comma separates the unit: «m_доп, кг» splits into «m_доп» and «кг».
    const size_t comma = name.rfind(',');
    const std::optional<Column> named =
        comma == std::string_view::npos ? std::nullopt : columnOfHeader(name.substr(0, comma));
    // A column without a unit, such as the name or the note, accepts nothing after a comma and
    // ends in the unknown column error below.
    if (named && unitOf(*named) != ColumnUnit::None) {
        const std::string_view unit = trimmedValue(name.substr(comma + 1));
        // unitNamed gives nothing for an unknown unit, which equals no unit, so «H, мм» and «H,
        // abc» are both refused: H is read in metres.
        if (unitNamed(unit) == unitOf(*named))
            return *named;
        throw HeaderError(line + "столбец " + quotedExcerpt(name) + ": значения этого столбца " +
                          "читаются в " + std::string(unitSymbol(unitOf(*named))) + ", а не в " +
                          quotedExcerpt(unit));
    }
    throw HeaderError(line + "неизвестный столбец " + quotedExcerpt(name) +
                      " (ожидаются столбцы таблицы flotation-check --template или их "
                      "русские названия)");
}

// text = value, without the general string assignment when the length stays.
void setText(std::string& text, std::string_view value)
{
    if (text.size() == value.size())
        std::copy(value.begin(), value.end(), text.begin());
    else
        text.assign(value);
}

}  // namespace

ColumnNames batchColumnNames()
{
    ColumnNames names;
    for (size_t i = 0; i < kColumnCount; ++i)
        names[i] = kColumnNames[i];
    return names;
}

// The column count takes in the empty names at the end of the header, so a row with just as many
// separators is not refused by readInputs as too long.
ColumnLayout::ColumnLayout(const TableRecord& header) : columnCount_(header.fieldCount)
{
    if (header.error)
        throw HeaderError(*header.error);
    const std::string line = "строка " + std::to_string(header.line) + ": ";
    for (size_t i = 0; i < header.fields.size(); ++i) {
        const std::string& name = header.fields[i];
        if (trimmedValue(name).empty()) {
            // Empty names after the last, as Excel writes a `;` for every
            // column any row of the sheet reached, are no columns.
            if (i > 0 && nothingFrom(header, i))
                break;
            // Reached when the first cell is empty, even if all the others are too, or when a name
            // follows the gap. The number counts from 1: in «H;;d» it is column 2.
            throw HeaderError(line + "столбец " + std::to_string(i + 1) + " без названия");
        }
        const Column known = headerColumn(name, line);
        auto& slot = index_[static_cast<size_t>(known)];
        // Repeats are found by column and not by spelling, so «Имя» and «Название» in one header
        // clash. names_ still holds the first spelling here, which lets the message tell a plain
        // repeat from a second name for the same column.
        if (slot) {
            const std::string& first = nameOf(known);
            throw HeaderError(line + "столбец " + quotedExcerpt(name) +
                              (first == name ? " указан дважды"
                                             : " повторяет столбец " + quotedExcerpt(first)));
        }
        slot = i;
        order_.push_back(known);
        names_[static_cast<size_t>(known)] = name;
    }
    // Has to follow the loop, because has() looks at the filled index_.
    noteElevations();
}

void ColumnLayout::noteElevations()
{
    // Either source of elevations switches readInputs to readLevels for H and H0.
    elevations_ = !lineGroundwater_.empty() ||
                  std::ranges::any_of(kElevationColumns, [this](Column c) { return has(c); });
}

void ColumnLayout::setLineGroundwaterElevation(std::string elevation)
{
    // Checked before anything is stored, so a refused elevation leaves the layout as it was. An
    // empty elevation is accepted for any table and clears the line's value.
    if (!elevation.empty() && !has(Column::ZGround)) {
        throw HeaderError("отметка УГВ линии " + elevation +
                          " задана, а в таблице нет отметок земли (столбец z_ground, «" +
                          std::string(russianNameOf(Column::ZGround)) +
                          "»), от которых отсчитывается H0");
    }
    lineGroundwater_ = std::move(elevation);
    // The flag depends on the text just stored and would be stale without this.
    noteElevations();
}

std::optional<std::string_view> ColumnLayout::value(const TableRecord& row, Column column) const
{
    // An absent column stays nothing while an empty cell becomes an empty text. readInputs relies
    // on the difference: value_or fills in for the first and not for the second.
    const std::optional<std::string_view> text = field(row, column);
    return text ? std::optional(valueText(*text)) : std::nullopt;
}

std::string_view ColumnLayout::trimmedField(const TableRecord& row, Column column) const
{
    // Here an absent column, a short row and a blank cell all look the same: empty.
    return trimmedValue(field(row, column).value_or(std::string_view()));
}

// The view points into the row or into lineGroundwater_, so it must not be kept after either
// changes.
std::string_view ColumnLayout::groundwaterElevation(const TableRecord& row) const
{
    const std::string_view own = trimmedField(row, Column::ZGw);
    // With H0 filled in, the empty z_gw is returned as it is, which keeps the line's elevation
    // from overruling the row's own level.
    if (!own.empty() || !trimmedField(row, Column::H0).empty())
        return own;
    return lineGroundwater_;
}

bool ColumnLayout::elevationsGiveHeight(const TableRecord& row) const
{
    return !trimmedField(row, Column::ZGround).empty() || !trimmedField(row, Column::ZBottom).empty();
}

bool ColumnLayout::elevationsGiveLevel(const TableRecord& row) const
{
    return !groundwaterElevation(row).empty();
}

std::optional<RowProblem> ColumnLayout::readLevels(const TableRecord& row,
                                                   calc::InputTexts& texts) const
{
    RowElevations elevations;
    elevations.ground = trimmedField(row, Column::ZGround);
    elevations.bottom = trimmedField(row, Column::ZBottom);
    elevations.water = trimmedField(row, Column::ZGw);
    // The line's elevation is handed over even when the row gives H0. waterOfLine marks where it
    // came from, and the typed H0 goes along in `typed`.
    if (elevations.water.empty() && !lineGroundwater_.empty()) {
        elevations.water = lineGroundwater_;
        elevations.waterOfLine = true;
    }
    const TypedLevels typed{value(row, Column::H), value(row, Column::H0)};
    // Qualified, because inside the class the plain name finds this member and not the function of
    // the namespace.
    if (std::optional<ElevationProblem> problem = welltable::readLevels(elevations, typed, names_, texts))
        return RowProblem{"строка " + std::to_string(row.line) + ": " + problem->message, problem->column};
    return std::nullopt;
}

// Skips the header's checks: field i simply is column i in the order of the enumeration, so
// callers must lay out their rows that way.
ColumnLayout ColumnLayout::ofEveryColumn(const ColumnNames& names)
{
    ColumnLayout layout;
    for (size_t i = 0; i < kColumnCount; ++i) {
        layout.index_[i] = i;
        layout.order_.push_back(static_cast<Column>(i));
    }
    layout.names_ = names;
    layout.columnCount_ = kColumnCount;
    // Needs index_ complete, as in the public constructor.
    layout.noteElevations();
    return layout;
}

// The view refers to the row's own string and is valid as long as that string is left alone.
std::optional<std::string_view> ColumnLayout::field(const TableRecord& row, Column column) const
{
    const auto& index = index_[static_cast<size_t>(column)];
    if (!index)
        return std::nullopt;
    // A short row leaves its missing trailing fields empty.
    return *index < row.fields.size() ? std::string_view(row.fields[*index]) : std::string_view();
}

// A field under one of the empty names at the header's end belongs to no column and gives nothing.
std::optional<Column> ColumnLayout::columnAt(size_t field) const
{
    for (Column column : order_) {
        if (index_[static_cast<size_t>(column)] == field)
            return column;
    }
    return std::nullopt;
}

std::string_view ColumnLayout::name(const TableRecord& row) const
{
    return field(row, Column::Name).value_or(std::string_view());
}

// Checks run from the whole row to single cells: the record's own error, dates, the field count,
// then soil, diameter, levels and extra mass. The first problem ends the reading, and by then
// earlier groups may already be written. `inputs` should be the same object from row to row, since
// its preset pointers tell what it still holds from the row before.
std::optional<RowProblem> ColumnLayout::readInputs(const TableRecord& row, RowInputs& inputs) const
{
    if (row.error)
        return RowProblem{*row.error, std::nullopt};
    // Made only for a problem: an ordinary row allocates nothing.
    auto line = [&row] { return "строка " + std::to_string(row.line) + ": "; };
    // A date where a number or a size is read: what a spreadsheet makes of
    // «1.1» typed into a cell. The name and the soil type are words.
    for (const DateField& date : row.dateFields) {
        const std::optional<Column> column = columnAt(date.field);
        // The diameter counts as a number here, so a date in it is reported.
        if (column && *column != Column::Name && *column != Column::Soil)
            return RowProblem{line() + date.message, column};
    }
    // Just longer rows are refused. Under a header of 5 fields a row of 6 fails, while a row of 4
    // passes and its last column reads as empty.
    if (row.fieldCount > columnCount_) {
        return RowProblem{line() + "полей " + std::to_string(row.fieldCount) +
                              ", а в заголовке столбцов " + std::to_string(columnCount_),
                          std::nullopt};
    }
    // The first column of `columns` that holds a value, when a preset fills them.
    auto firstFilled = [&](const auto& columns) -> std::optional<Column> {
        for (Column column : columns) {
            // Looks at the untrimmed text, so a cell with a single blank in it counts as filled.
            if (!field(row, column).value_or("").empty())
                return column;
        }
        return std::nullopt;
    };
    auto filledPresetColumn = [&](Column column, std::string_view preset) {
        return RowProblem{line() + "столбец " + quoted(nameOf(column)) +
                              " должен быть пустым: для " + std::string(preset) +
                              " значения берутся из таблицы программы",
                          column};
    };

    calc::InputTexts& texts = inputs.texts;
    const std::string_view soil = trimmedField(row, Column::Soil);
    // No soil column, an empty cell and the sand preset's name in any case all choose sand.
    if (soil.empty() || text::sameIgnoringCase(soil, presets::kSand)) {
        // Tested before the shortcut below, because the row may fill soil columns even when
        // `inputs` already holds the preset.
        if (const auto filled = firstFilled(kSoilColumns))
            return filledPresetColumn(*filled, "грунта «песок»");
        // The address of the table serves as a mark of what the texts hold. Whoever changes
        // texts.soil elsewhere must reset soilPreset, or the next sand row keeps the changed
        // values.
        if (inputs.soilPreset != &presets::kSandValues) {
            for (size_t i = 0; i < texts.soil.size(); ++i)
                setText(texts.soil[i], presets::kSandValues[i]);
            inputs.freeSoil = false;
            setText(inputs.soilTypeText, presets::kSand);
            inputs.soilPreset = &presets::kSandValues;
        }
    } else if (text::sameIgnoringCase(soil, presets::kFreeEntry)) {
        // Relies on kSoilColumns and texts.soil having the same order. A missing column leaves an
        // empty text, so nothing survives from the row before.
        for (size_t i = 0; i < kSoilColumns.size(); ++i)
            setText(texts.soil[i], value(row, kSoilColumns[i]).value_or(""));
        inputs.freeSoil = true;
        setText(inputs.soilTypeText, presets::kFreeEntry);
        // The texts are now the row's own; the null pointer makes the next sand row copy its
        // values again.
        inputs.soilPreset = nullptr;
    } else {
        return RowProblem{line() + "столбец " + quotedExcerpt(nameOf(Column::Soil)) + ": " + quotedExcerpt(soil) +
                              " — ожидается «песок» или «произвольный»",
                          Column::Soil};
    }

    const std::string_view diameter = trimmedField(row, Column::Diameter);
    using presets::kStandardWells;
    // An empty diameter stands for the first standard well. The comparison is by text and not by
    // number, so "1000.0" does not match "1000" and is refused further down.
    const auto standard = std::ranges::find(
        kStandardWells, diameter.empty() ? kStandardWells[0].diameter : diameter,
        &presets::StandardWell::diameter);
    if (standard != kStandardWells.end()) {
        if (const auto filled = firstFilled(kWellColumns)) {
            return filledPresetColumn(*filled,
                                      "колодца " + std::string(standard->diameter) + " мм");
        }
        // Same shortcut as for the soil, but there are several presets: going from one standard
        // diameter to another changes the address and copies the new values.
        if (inputs.wellPreset != &*standard) {
            for (size_t i = 0; i < texts.well.size(); ++i)
                setText(texts.well[i], standard->values[i]);
            setText(inputs.diameterText, standard->diameter);
            inputs.wellPreset = &*standard;
        }
    } else if (text::sameIgnoringCase(diameter, presets::kFreeEntry)) {
        for (size_t i = 0; i < kWellColumns.size(); ++i)
            setText(texts.well[i], value(row, kWellColumns[i]).value_or(""));
        setText(inputs.diameterText, presets::kFreeEntry);
        // Makes the next row with a standard diameter copy its preset again.
        inputs.wellPreset = nullptr;
    } else {
        return RowProblem{line() + "столбец " + quotedExcerpt(nameOf(Column::Diameter)) + ": " +
                              quotedExcerpt(diameter) +
                              " — ожидается «630», «800», «1000» или «произвольный»",
                          Column::Diameter};
    }

    if (elevations_) {
        if (std::optional<RowProblem> problem = readLevels(row, texts))
            return problem;
    } else {
        // The initial texts stand in for a missing column only. An empty cell under an existing H
        // stays empty.
        setText(texts.wellHeight, value(row, Column::H).value_or(presets::kInitialWellHeight));
        setText(texts.waterLevel, value(row, Column::H0).value_or(presets::kInitialWaterLevel));
    }
    setText(texts.extraMass, value(row, Column::MDop).value_or(""));
    // The switch follows the text and not its value: "0" turns it on, an empty cell turns it off.
    texts.extraMassOn = !texts.extraMass.empty();
    return std::nullopt;
}

std::optional<Column> ColumnLayout::unconvertibleColumn(const RowInputs& inputs,
                                                        std::string_view unconvertible) const
{
    using namespace calc::well_row;
    using namespace calc::soil_row;
    const calc::InputTexts& texts = inputs.texts;
    // The order decides which column is blamed when several hold the same bad text: with "abc" in
    // both H and gamma, H is named. It must stay in step with the order in which the calculation
    // converts.
    const std::pair<Column, const std::string*> converted[] = {
        {Column::H0, &texts.waterLevel},
        {Column::H, &texts.wellHeight},
        {Column::DTelescope, &texts.well[diameterTelescope]},
        {Column::DOuter, &texts.well[diameterOuter]},
        {Column::HTel, &texts.well[heightTelescope]},
        {Column::HKon, &texts.well[heightCone]},
        {Column::HKin, &texts.well[heightKineta]},
        {Column::HKol, &texts.well[heightRing]},
        {Column::Gamma, &texts.soil[unitWeight]},
        {Column::GammaGw, &texts.soil[unitWeightGw]},
        {Column::Phi, &texts.soil[frictionInner]},
        {Column::Phi0, &texts.soil[frictionOuter]},
        {Column::PhiGw, &texts.soil[frictionInnerGw]},
        {Column::Phi0Gw, &texts.soil[frictionOuterGw]},
        {Column::MKin, &texts.well[massKineta]},
        {Column::MKol, &texts.well[massRing]},
        {Column::MKon, &texts.well[massCone]},
        {Column::MDop, &texts.extraMass},
    };
    for (const auto& [column, text] : converted) {
        // The presets and the window's initial texts always convert; only
        // a column of the row can hold the bad text.
        if (!index_[static_cast<size_t>(column)] || *text != unconvertible)
            continue;
        // With the switch off the mass is not converted, so an empty m_dop is not blamed for an
        // empty text found elsewhere.
        if (column == Column::MDop && !texts.extraMassOn)
            continue;
        // Run for its exception alone; the number is dropped.
        try {
            calc::parseNumber(*text);
        } catch (const calc::ConversionError&) {
            return column;
        }
    }
    return std::nullopt;
}

}  // namespace welltable
