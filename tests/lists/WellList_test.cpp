/*
 * Checks the path of a well list from a file on disk to rows and back: text tables, workbooks and
 * a network drawing are read into a list, its cells compared as text, the list written out and the
 * bytes or rows compared again. A faulty header or an empty file stops the reading with an
 * exception, while a faulty row stays in the list and adds a message to the reading's problems.
 * The later tests work on rows directly: converting them to window inputs and back, evaluating
 * them, and tracking whether a list was changed. The file tests share a fixture that writes and
 * reads raw bytes in a scratch folder.
 */
#include "calc/Verdict.h"
#include "welltable/ColumnAliases.h"
#include "welltable/RowSummary.h"
#include "lists/ListFiles.h"
#include "lists/WellList.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

using welltable::Column;

// Google Test builds a new fixture for each test, so no state in it passes from one test to the
// next. The folder is created by write(); a test that saves a list without calling write() first
// has to create it.
struct ListFilesTest : ::testing::Test {
    testsupport::ScratchFolder scratch;

    // Binary mode keeps \n and \r\n on disk exactly as the test spells them. The unnamed stream is
    // destroyed at the end of its statement, so the bytes are flushed before the path is returned.
    // Only the scratch folder itself is created here: a name with a subfolder in it needs that
    // subfolder to exist already.
    std::string write(const std::string& name, const std::string& bytes)
    {
        std::filesystem::create_directories(scratch.path());
        const std::string path = (scratch.path() / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Binary too, so that line ends and the byte order mark can be compared. A file that cannot be
    // opened reads as an empty string, which then fails the comparison instead of throwing.
    static std::string read(const std::string& path)
    {
        std::ifstream input(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
    }
};

// Six columns. The rows below that end in `1,5;` have six fields as well, the last one an empty
// m_dop.
const std::string kHeader = "name;soil;diameter;H;H0;m_dop\n";

// The same two wells in every encoding a user's table arrives in.
struct Encoded {
    // Becomes the last part of the test's name, so it must be unique in the suite and hold only
    // letters, digits and underscores.
    const char* name;
    std::string bytes;
};

// Joins the fixture with the parameter, so that one test body can use both write() and GetParam().
class Encodings : public ListFilesTest, public ::testing::WithParamInterface<Encoded> {};

TEST_P(Encodings, ReadTheSameWells)
{
    const lists::ListReading reading = lists::readList(write("wells.csv", GetParam().bytes));
    // What follows `<<` is evaluated only when the check fails, so front() is not called on an
    // empty vector.
    EXPECT_TRUE(reading.problems.empty()) << reading.problems.front();
    // ASSERT leaves the test here when the count is wrong; the cell checks below would otherwise
    // ask for rows that do not exist.
    ASSERT_EQ(reading.list.rowCount(), 2u);
    EXPECT_EQ(reading.list.cell(0, Column::Name), "Колодец К-1");
    EXPECT_EQ(reading.list.cell(0, Column::Soil), "песок");
    EXPECT_EQ(reading.list.cell(1, Column::Diameter), "800");
    // Cells hold the text of the file, decimal comma included, not a converted number.
    EXPECT_EQ(reading.list.cell(1, Column::H0), "0,2");
    // Filling a list from a file does not count as a change to it.
    EXPECT_FALSE(reading.list.modified());
}

// The byte order mark must not stick to the first column name, or `name` would be an unknown
// column. The windows-1251 header is plain ASCII, so only the rows reveal the encoding. With
// commas as separators the decimal comma survives because the field is quoted: "1,5" is one field,
// not two.
INSTANTIATE_TEST_SUITE_P(
    ListFiles, Encodings,
    ::testing::Values(
        Encoded{"Utf8", kHeader + "Колодец К-1;песок;630;2;1,5;\nК-2;песок;800;2;0,2;\n"},
        Encoded{"Utf8WithByteOrderMark",
                "\xEF\xBB\xBF" + kHeader + "Колодец К-1;песок;630;2;1,5;\r\nК-2;песок;800;2;0,2;\r\n"},
        // "Колодец К-1", "песок", "К-2" in windows-1251.
        Encoded{"Windows1251", kHeader +
                                   "\xCA\xEE\xEB\xEE\xE4\xE5\xF6 \xCA-1;\xEF\xE5\xF1\xEE\xEA;630;2;1,5;\n"
                                   "\xCA-2;\xEF\xE5\xF1\xEE\xEA;800;2;0,2;\n"},
        Encoded{"CommaSeparated",
                "name,soil,diameter,H,H0\nКолодец К-1,песок,630,2,\"1,5\"\nК-2,песок,800,2,\"0,2\"\n"}),
    [](const auto& info) { return std::string(info.param.name); });

// In a comma-separated file a `;` is text, quoted or not.
TEST_F(ListFilesTest, CommaSeparatedFieldsKeepTheirSemicolons)
{
    // A doubled quote inside a quoted field stands for one quote, so the second name comes out as
    // К-2; "старый" without its outer quotes.
    const lists::ListReading reading = lists::readList(
        write("wells.csv", "name,H0\r\nК-1; у дороги,\"1,5\"\r\n\"К-2; \"\"старый\"\"\",\"0,2\"\r\n"));
    EXPECT_TRUE(reading.problems.empty()) << reading.problems.front();
    ASSERT_EQ(reading.list.rowCount(), 2u);
    EXPECT_EQ(reading.list.cell(0, Column::Name), "К-1; у дороги");
    EXPECT_EQ(reading.list.cell(0, Column::H0), "1,5");
    EXPECT_EQ(reading.list.cell(1, Column::Name), "К-2; \"старый\"");
    EXPECT_EQ(reading.list.cell(1, Column::H0), "0,2");
}

TEST_F(ListFilesTest, RussianColumnNamesAsExcelUsersWriteThem)
{
    // The header mixes a padded name, capitals and a double space, and each must still find its
    // column. The seventh field, 1,2, belongs to the outer diameter and the eighth, 0,6, to the
    // column headed by a small d.
    const std::string path = write(
        "ru.csv", "Название; Грунт ;ДИАМЕТР;высота  колодца;Уровень грунтовых вод;Доп. масса;"
                  "Наружный диаметр;d\n"
                  "К-1;произвольный;произвольный;3;1;50;1,2;0,6\n");
    const lists::ListReading reading = lists::readList(path);
    ASSERT_EQ(reading.list.rowCount(), 1u);
    const welltable::Row& row = reading.list.row(0);
    EXPECT_EQ(welltable::cellOf(row, Column::Name), "К-1");
    EXPECT_EQ(welltable::cellOf(row, Column::Soil), "произвольный");
    EXPECT_EQ(welltable::cellOf(row, Column::H), "3");
    EXPECT_EQ(welltable::cellOf(row, Column::H0), "1");
    EXPECT_EQ(welltable::cellOf(row, Column::MDop), "50");
    EXPECT_EQ(welltable::cellOf(row, Column::DOuter), "1,2");
    EXPECT_EQ(welltable::cellOf(row, Column::DTelescope), "0,6");
    // A free soil without values is refused, and the row is still kept.
    ASSERT_EQ(reading.problems.size(), 1u);
    EXPECT_EQ(reading.problems[0].rfind("«ru.csv»: строка 2", 0), 0u) << reading.problems[0];
}

// Case is ignored for h0 but decides between D and d, which are different columns. The phi in the
// ϕ0' header is another character than the φ that saved files use. The bare word Масса matches
// nothing, though the longer name with it is m_dop.
TEST(ColumnAliases, SpellingAndCase)
{
    EXPECT_EQ(welltable::columnOfHeader("D"), Column::DOuter);
    EXPECT_EQ(welltable::columnOfHeader("d"), Column::DTelescope);
    EXPECT_EQ(welltable::columnOfHeader("h0"), Column::H0);
    EXPECT_EQ(welltable::columnOfHeader("угв"), Column::H0);
    EXPECT_EQ(welltable::columnOfHeader("Дополнительная  масса"), Column::MDop);
    EXPECT_EQ(welltable::columnOfHeader("ϕ0'"), Column::Phi0Gw);
    EXPECT_EQ(welltable::columnOfHeader("Объёмный вес грунта"), Column::Gamma);
    EXPECT_EQ(welltable::columnOfHeader("Масса"), std::nullopt);
    // Every alias of the table leads to its column.
    for (const welltable::ColumnAlias& alias : welltable::kColumnAliases)
        EXPECT_EQ(welltable::columnOfHeader(alias.alias), alias.column) << alias.alias;
}

struct BadHeader {
    const char* name;
    std::string header;
    // The complete text of the exception, compared for equality and not just by its beginning.
    std::string message;
};

class BadHeaders : public ListFilesTest, public ::testing::WithParamInterface<BadHeader> {};

TEST_P(BadHeaders, RefuseTheFileNamingFileLineAndColumn)
{
    // An empty file has no header at all.
    const std::string& header = GetParam().header;
    // The row has two fields whatever the header holds; the header is at fault, and that must be
    // reported rather than anything about the row.
    const std::string path = write("bad.csv", header.empty() ? "" : header + "\nК-1;песок\n");
    try {
        lists::readList(path);
        // Reached only if readList returns. An exception of another type is not caught below and
        // fails the test through the framework.
        FAIL() << "no error";
    } catch (const lists::ListError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message);
    }
}

// Two different names of one column are reported with both spellings, the same spelling twice with
// a shorter message. Columns are counted from 1, so the gap in `name;;soil` is column 2. The empty
// file has no line to name.
INSTANTIATE_TEST_SUITE_P(
    ListFiles, BadHeaders,
    ::testing::Values(
        BadHeader{"Unknown", "name;грунтец",
                  "«bad.csv»: строка 1: неизвестный столбец «грунтец» (ожидаются столбцы таблицы "
                  "flotation-check --template или их русские названия)"},
        BadHeader{"Repeated", "name;Имя", "«bad.csv»: строка 1: столбец «Имя» повторяет столбец «name»"},
        BadHeader{"RepeatedAsWritten", "H0;name;H0", "«bad.csv»: строка 1: столбец «H0» указан дважды"},
        BadHeader{"Empty", "name;;soil", "«bad.csv»: строка 1: столбец 2 без названия"},
        BadHeader{"Nothing", "", "«bad.csv»: нет строки заголовка"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ListFilesTest, BadRowsAreNamedAndKept)
{
    const std::string path =
        write("rows.csv", kHeader +
                              "К-1;песок;630;2;1,5;\n"
                              "К-2;песок;630;два;1,5;\n"
                              "К-3;глина;630;2;1,5;\n"
                              "К-4;песок;630;2;1,5;;;лишнее\n"
                              "К-5;песок;630;2;1,5;\n");
    const lists::ListReading reading = lists::readList(path);
    EXPECT_EQ(reading.list.rowCount(), 5u);
    // The text that is not a number stays in the cell as it was written.
    EXPECT_EQ(reading.list.cell(1, Column::H), "два");
    // Problems come in the order of the lines, one for each of the three bad rows.
    ASSERT_EQ(reading.problems.size(), 3u);
    EXPECT_EQ(reading.problems[0].rfind("«rows.csv»: строка 3, столбец «H»: ", 0), 0u)
        << reading.problems[0];
    EXPECT_EQ(reading.problems[1].rfind("«rows.csv»: строка 4, столбец «soil»: «глина»", 0), 0u)
        << reading.problems[1];
    EXPECT_EQ(reading.problems[2].rfind("«rows.csv»: строка 5: полей 8", 0), 0u)
        << reading.problems[2];
}

TEST_F(ListFilesTest, SavedListReadsBackIdentical)
{
    lists::WellList list;
    // The semicolon and the quotes in this name force the writer to quote the field and double the
    // inner quotes; otherwise the row would not read back equal.
    list.insertRow(0, welltable::defaultRow("К-1; у дороги \"старый\""));
    welltable::Row free = welltable::defaultRow("К-2");
    welltable::cellOf(free, Column::Soil) = "произвольный";
    // A free soil is refused without its values, so the soil columns are filled to let the row
    // read back without a problem.
    for (Column c : welltable::kSoilColumns)
        welltable::cellOf(free, c) = "17,5";
    welltable::cellOf(free, Column::MDop) = "120";
    list.insertRow(1, free);
    const std::string path = (scratch.path() / "saved.csv").string();
    std::filesystem::create_directories(scratch.path());
    lists::writeCsvList(list, path);

    // A list of no file names its columns in Russian, those it uses only.
    const std::string bytes = read(path);
    EXPECT_EQ(bytes.rfind("\xEF\xBB\xBFИмя;Грунт;γ;φ;φ0;φ';φ0';γ';Диаметр;Высота колодца;УГВ;m_доп\r\n", 0),
              0u)
        << bytes;
    const lists::ListReading reading = lists::readList(path);
    ASSERT_EQ(reading.list.rowCount(), 2u);
    EXPECT_EQ(reading.list.row(0), list.row(0));
    EXPECT_EQ(reading.list.row(1), list.row(1));
    // The list now carries the column names it was read with, so this second save takes them from
    // the file rather than from the defaults, and must still give the same bytes.
    lists::writeCsvList(reading.list, path);
    EXPECT_EQ(read(path), bytes);
}

#ifndef _WIN32
// A list saved under a symbolic link replaces the file the link leads to, in
// that file's folder, and the link stays: as a table, and as a workbook.
TEST_F(ListFilesTest, SavedThroughALinkReplacesItsTarget)
{
    lists::WellList list;
    list.insertRow(0, welltable::defaultRow("К-1"));
    // Has to come before write(), which does not create subfolders.
    std::filesystem::create_directories(scratch.path() / "lists");
    for (const char* name : {"wells.csv", "wells.xlsx"}) {
        const std::filesystem::path target = scratch.path() / "lists" / name;
        const std::filesystem::path link = scratch.path() / name;
        // Not a valid workbook either, so reading the target back below succeeds only if its
        // content was really replaced.
        write(std::string("lists/") + name, "old");
        std::filesystem::create_symlink(target, link);
        lists::writeList(list, link.string());
        // Putting a new file in place under the link's own name would turn the link into a regular
        // file.
        EXPECT_TRUE(std::filesystem::is_symlink(link)) << name;
        const lists::ListReading reading = lists::readList(target.string());
        ASSERT_EQ(reading.list.rowCount(), 1u) << name;
        EXPECT_EQ(reading.list.row(0), list.row(0)) << name;
    }
    // Two targets and nothing else: no temporary file was left beside them. A default-constructed
    // directory_iterator is the end of the range.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(scratch.path() / "lists"),
                            std::filesystem::directory_iterator()),
              2);
}
#endif

// What the user wrote stays theirs: the names and the order of the columns
// the list was read with; a column the list gained comes last, in Russian.
TEST_F(ListFilesTest, SavedListKeepsTheFilesColumns)
{
    const std::string path =
        write("ru.csv", "УГВ;Колодец;Высота колодца\r\n1,5;К-1;2\r\n0,9;К-2;3\r\n");
    lists::ListReading reading = lists::readList(path);
    ASSERT_TRUE(reading.problems.empty()) << reading.problems.front();
    welltable::Row changed = reading.list.row(1);
    welltable::cellOf(changed, Column::MDop) = "40";
    // Only this row gains an m_dop, yet the column is added to the whole file: the other row ends
    // in an empty field, so all lines keep four fields.
    reading.list.setRow(1, changed);
    lists::writeCsvList(reading.list, path);
    EXPECT_EQ(read(path), "\xEF\xBB\xBFУГВ;Колодец;Высота колодца;m_доп\r\n"
                          "1,5;К-1;2;\r\n"
                          "0,9;К-2;3;40\r\n");
    // Messages name the columns as the file does.
    welltable::Row bad = reading.list.row(0);
    welltable::cellOf(bad, Column::H0) = "полтора";
    // The layout supplies the column name for the message: УГВ as in this file, where a call
    // without a layout says H0. The 2 is the line number the message repeats.
    const welltable::RowResult refused =
        welltable::evaluateRow(bad, 2, false, reading.list.rowLayout());
    EXPECT_EQ(refused.message, "строка 2, столбец «УГВ»: значение «полтора» не является числом")
        << refused.message;
}

TEST(WindowInputs, RowAndWindowConvertBothWays)
{
    welltable::Row row = welltable::defaultRow("К-1");
    welltable::cellOf(row, Column::Diameter) = "произвольный";
    const std::array<std::string, 9> well{"40", "10", "2", "0,5", "0,5", "0,1", "0,3", "0,7", "0,5"};
    // The texts pair with kWellColumns by index, so their order must follow that array.
    for (size_t i = 0; i < 9; ++i)
        welltable::cellOf(row, welltable::kWellColumns[i]) = well[i];
    welltable::cellOf(row, Column::MDop) = "15";

    welltable::RowInputs inputs;
    // An empty optional means the row could be converted and `inputs` is filled.
    ASSERT_EQ(welltable::windowInputs(row, 2, inputs), std::nullopt);
    EXPECT_EQ(inputs.soilTypeText, "песок");
    EXPECT_EQ(inputs.diameterText, "произвольный");
    EXPECT_EQ(inputs.texts.soil[0], "18");
    EXPECT_EQ(inputs.texts.well, well);
    // No switch is stored in a row; the text in m_dop is what turns it on.
    EXPECT_TRUE(inputs.texts.extraMassOn);
    EXPECT_EQ(inputs.texts.extraMass, "15");
    // Comparing whole rows also covers the columns not checked one by one above.
    EXPECT_EQ(welltable::rowFromWindow("К-1", inputs.texts, inputs.soilTypeText, inputs.diameterText),
              row);

    // A switch turned off leaves m_dop empty, whatever its edit holds.
    inputs.texts.extraMassOn = false;
    EXPECT_EQ(welltable::cellOf(welltable::rowFromWindow("К-1", inputs.texts, "песок", "630"), Column::MDop),
              "");
    EXPECT_EQ(welltable::cellOf(welltable::rowFromWindow("К-1", inputs.texts, "песок", "630"),
                            Column::MKin),
              "");
}

// A designed line opens as a list: each well with its network, elevations
// and note, the line's groundwater elevation kept in every row that had
// none, the wells that cannot be checked named.
TEST(NetworkLists, ImportTheWellsWithTheLinesGroundwater)
{
    // The last argument is the groundwater elevation of the line, given as the user would type it,
    // with a decimal comma.
    const lists::ListReading reading =
        lists::readList(std::string(FLOTATION_NETWORK_FIXTURES) + "/civil_network.xml", {}, "99,5");
    // The two structures without a well body are counted in the notice but give no row, while the
    // wells with problems do.
    ASSERT_EQ(reading.list.rowCount(), 6u);
    EXPECT_EQ(reading.notice, "сетей: 2, колодцев: 6, пропущено структур без тела колодца: 2");
    ASSERT_EQ(reading.problems.size(), 3u);
    EXPECT_EQ(reading.problems[0].rfind("«civil_network.xml»: строка 25: диаметр 1500 мм", 0), 0u)
        << reading.problems[0];
    const lists::WellList& list = reading.list;
    EXPECT_EQ(list.cell(0, Column::Name), "КК-1");
    EXPECT_EQ(list.cell(0, Column::Network), "К1 уличная");
    EXPECT_EQ(list.cell(0, Column::ZGround), "102,30");
    EXPECT_EQ(list.cell(0, Column::ZBottom), "99,10");
    EXPECT_EQ(list.cell(0, Column::ZGw), "99,5");
    EXPECT_EQ(list.cell(0, Column::H), "") << "the elevations give it";

    const welltable::RowResult first = welltable::evaluateRow(list.row(0), 2, false, list.rowLayout());
    ASSERT_TRUE(first.computed) << first.message;
    // Height is ground minus bottom: 102,30 - 99,10 = 3,2.
    EXPECT_FLOAT_EQ(first.record.wellHeight, 3.2f);
    // The water level is a depth below the ground, 102,30 - 99,5 = 2,8, not the 0,4 by which the
    // water stands above the bottom.
    EXPECT_FLOAT_EQ(first.record.waterLevel, 2.8f);

    // The water below the bottom: dry, no failure.
    welltable::Row dry = list.row(0);
    // Below the bottom at 99,10, so the water does not reach the well.
    welltable::cellOf(dry, Column::ZGw) = "98";
    const welltable::RowResult above = welltable::evaluateRow(dry, 2, false, list.rowLayout());
    EXPECT_EQ(above.state(), welltable::RowState::WaterBelowBottom);
    EXPECT_FALSE(welltable::rowFails(above));
}

TEST(EvaluateRow, ResultsAndDesignAnswers)
{
    welltable::Row failing = welltable::defaultRow("К-1");
    welltable::cellOf(failing, Column::Diameter) = "800";
    welltable::cellOf(failing, Column::H0) = "0,2";
    const welltable::RowResult result = welltable::evaluateRow(failing, 2);
    ASSERT_TRUE(result.computed) << result.message;
    // A well that fails the check is still a computed row: `computed` tells whether there is a
    // result, the verdict whether it is good enough.
    EXPECT_FALSE(calc::decideVerdict(result.record).met);
    EXPECT_TRUE(result.design.accepted);
    EXPECT_GT(result.design.mass.tenths, 0);

    welltable::cellOf(failing, Column::H0) = "x";
    // The number is only repeated in the message, so any value shows that it is passed on.
    const welltable::RowResult refused = welltable::evaluateRow(failing, 7);
    EXPECT_FALSE(refused.computed);
    EXPECT_EQ(refused.column, Column::H0);
    EXPECT_EQ(refused.message.rfind("строка 7, столбец «H0»: ", 0), 0u) << refused.message;
}

TEST(WellListRows, ChangesMarkTheListModified)
{
    lists::WellList list;
    for (const char* name : {"А", "Б", "В"})
        list.insertRow(list.rowCount(), welltable::defaultRow(name));
    // Clears the mark left from filling the list, so that the checks below see only the effect of
    // their own calls.
    list.setModified(false);
    // Setting a row to what it already holds is not a change.
    list.setRow(1, list.row(1));
    EXPECT_FALSE(list.modified());
    // The second index is where the row ends up: А Б В becomes Б В А. Removing row 1 then drops В
    // and leaves Б А.
    list.moveRow(0, 2);
    EXPECT_TRUE(list.modified());
    EXPECT_EQ(list.cell(0, Column::Name), "Б");
    EXPECT_EQ(list.cell(2, Column::Name), "А");
    list.removeRow(1);
    ASSERT_EQ(list.rowCount(), 2u);
    EXPECT_EQ(list.cell(1, Column::Name), "А");
}

}  // namespace
