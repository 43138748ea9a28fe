#include "welltable/NetworkWells.h"

#include "calc/DecimalText.h"
#include "calc/Presets.h"
#include "welltable/ColumnAliases.h"

namespace welltable {

namespace {

constexpr Column kNetworkColumns[] = {Column::Name,    Column::Network, Column::Diameter,
                                      Column::ZGround, Column::ZBottom, Column::Note};

}  // namespace

TableRecord networkHeader(bool networks)
{
    TableRecord header;
    header.line = 1;
    for (Column column : kNetworkColumns) {
        if (column != Column::Network || networks)
            header.fields.emplace_back(russianNameOf(column));
    }
    header.fieldCount = header.fields.size();
    return header;
}

TableRecord networkRecord(const NetworkWell& well, bool networks)
{
    TableRecord record;
    record.line = well.line;
    record.fields = {well.name, well.network, well.diameter, well.ground, well.bottom, well.note};
    if (!networks)
        record.fields.erase(record.fields.begin() + 1);
    record.fieldCount = record.fields.size();
    if (well.error)
        record.error = "строка " + std::to_string(well.line) + ": " + *well.error;
    return record;
}

std::optional<std::string> catalogueDiameter(const std::string& millimetres)
{
    // To the millimetre: 39.37 in is 999,998 mm, the 1000 mm well.
    const calc::DecimalNumber diameter = calc::DecimalNumber::fromText(millimetres);
    const calc::DecimalNumber halfMillimetre = calc::DecimalNumber::fromText("0,5");
    for (const calc::presets::StandardWell& well : calc::presets::kStandardWells) {
        const calc::DecimalNumber catalogue = calc::DecimalNumber::fromText(well.diameter);
        if (diameter - catalogue < halfMillimetre && catalogue - diameter < halfMillimetre)
            return std::string(well.diameter);
    }
    return std::nullopt;
}

void takeOwnDiameter(NetworkWell& well, const std::string& millimetres)
{
    well.diameter = "произвольный";
    well.note = "диаметр " + millimetres +
                " мм не из каталога (630, 800, 1000 мм): введите массы и размеры колодца";
    well.error = well.note;
}

std::string summaryText(const NetworkSummary& summary)
{
    std::string text = "сетей: " + std::to_string(summary.networks) +
                       ", колодцев: " + std::to_string(summary.wells);
    if (summary.skipped)
        text += ", пропущено структур без тела колодца: " + std::to_string(summary.skipped);
    return text;
}

}  // namespace welltable
