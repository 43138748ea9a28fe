#include "lists/WindowRow.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using welltable::Column;
using welltable::Row;
using welltable::cellOf;

// A well of an imported line: its H and H0 come from its elevations
// (102,30 − 99,10 = 3,20 and 102,30 − 100,50 = 1,80).
Row importedWell()
{
    Row row = welltable::defaultRow("КК-1");
    cellOf(row, Column::H) = cellOf(row, Column::H0) = "";
    cellOf(row, Column::ZGround) = "102,30";
    cellOf(row, Column::ZBottom) = "99,10";
    cellOf(row, Column::ZGw) = "100,50";
    cellOf(row, Column::Network) = "К1 уличная";
    cellOf(row, Column::Note) = "без дна: по отметке лотка";
    return row;
}

// The window's inputs as loaded from `row`, H and H0 then typed over.
Row windowWith(const Row& row, const std::string& height, const std::string& level)
{
    welltable::RowInputs inputs;
    EXPECT_EQ(welltable::windowInputs(row, 2, inputs), std::nullopt);
    inputs.texts.wellHeight = height;
    inputs.texts.waterLevel = level;
    return welltable::rowFromWindow("", inputs.texts, inputs.soilTypeText, inputs.diameterText);
}

struct LevelCase {
    const char* name;
    std::string rowHeight;  // the row's own H before ("" for none)
    std::string height, level;  // as the window shows them
    std::string keptHeight, keptLevel;  // the row's H and H0 after
    bool disagrees;  // the row's check then names H or H0 and the elevations
};

std::ostream& operator<<(std::ostream& out, const LevelCase& c) { return out << c.name; }

class WindowInputsBackIntoTheRow : public ::testing::TestWithParam<LevelCase> {};

TEST_P(WindowInputsBackIntoTheRow, KeepTheElevationsNetworkAndNote)
{
    const LevelCase& c = GetParam();
    Row row = importedWell();
    cellOf(row, Column::H) = c.rowHeight;
    const Row window = windowWith(importedWell(), c.height, c.level);
    const Row merged = lists::rowWithWindowInputs(row, window);

    EXPECT_EQ(cellOf(merged, Column::H), c.keptHeight);
    EXPECT_EQ(cellOf(merged, Column::H0), c.keptLevel);
    for (Column kept :
         {Column::Name, Column::ZGround, Column::ZBottom, Column::ZGw, Column::Network, Column::Note})
        EXPECT_EQ(cellOf(merged, kept), cellOf(row, kept)) << welltable::columnName(kept);
    const welltable::RowResult result = welltable::evaluateRow(merged, 2, false);
    EXPECT_EQ(result.message.find("не согласуется с отметками") != std::string::npos, c.disagrees)
        << result.message;
}

INSTANTIATE_TEST_SUITE_P(
    Levels, WindowInputsBackIntoTheRow,
    ::testing::Values(
        LevelCase{"AsTheElevationsGiveThem", "", "3,20", "1,80", "", "", false},
        LevelCase{"HeightTyped", "", "3,5", "1,80", "3,5", "", true},
        LevelCase{"LevelTyped", "", "3,20", "1", "", "1", true},
        LevelCase{"TypedBackToTheElevations", "3,5", "3,20", "1,80", "", "", false},
        LevelCase{"TypedAsTheElevationsGiveIt", "3,20", "3,20", "1,80", "3,20", "", false}),
    [](const ::testing::TestParamInfo<LevelCase>& row) { return std::string(row.param.name); });

// Every other input of the window goes into the row; a row without
// elevations takes H and H0 as typed.
TEST(WindowInputsBackIntoTheRow, TakeTheSoilTheWellAndTheMass)
{
    Row typed = welltable::defaultRow("К-7");
    cellOf(typed, Column::Note) = "у дороги";
    welltable::RowInputs inputs;
    ASSERT_EQ(welltable::windowInputs(typed, 2, inputs), std::nullopt);
    inputs.texts.soil = {"19", "35", "20", "23", "18", "11"};
    inputs.texts.wellHeight = "2,4";
    inputs.texts.extraMassOn = true;
    inputs.texts.extraMass = "40";
    const Row merged = lists::rowWithWindowInputs(
        typed, welltable::rowFromWindow("", inputs.texts, "произвольный", "800"));
    EXPECT_EQ(cellOf(merged, Column::Soil), "произвольный");
    EXPECT_EQ(cellOf(merged, Column::Phi), "35");
    EXPECT_EQ(cellOf(merged, Column::Diameter), "800");
    EXPECT_EQ(cellOf(merged, Column::H), "2,4");
    EXPECT_EQ(cellOf(merged, Column::H0), "1,5");
    EXPECT_EQ(cellOf(merged, Column::MDop), "40");
    EXPECT_EQ(cellOf(merged, Column::Name), "К-7");
    EXPECT_EQ(cellOf(merged, Column::Note), "у дороги");
}

}  // namespace
