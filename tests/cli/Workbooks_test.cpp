// The batch checker on Excel workbooks: a sheet checked as its CSV twin is,
// numbers stored as numbers or typed as texts; the messages of a sheet that
// cannot be used; the results workbook, read back by us and by LibreOffice
// Calc (skipped where soffice is not installed).
#include "calc/NumberText.h"
#include "cli/CheckerMain.h"
#include "welltable/SheetRecords.h"
#include "spreadsheet/ResultsWorkbook.h"
#include "tests/support/HandMadeWorkbook.h"
#include "tests/support/WholeSheet.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/OfficeConversion.h"

#include <xlsxwriter.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace cli {
namespace {

using namespace welltable;

using spreadsheet::SheetCell;
using testsupport::ScratchFolder;

TEST(NumberCellText, IsWhatAUserTypes)
{
    const std::pair<double, const char*> kCases[] = {
        {1.5, "1,5"},     {0.1, "0,1"},       {2, "2"},         {-0.25, "-0,25"}, {0, "0"},
        {630, "630"},     {1e-7, "1E-07"},    {2.5e20, "2.5E+20"}, {0.00012, "0,00012"},
        {123456.789, "123456,789"}};
    for (const auto& [value, text] : kCases) {
        std::string expected = text;
        std::replace(expected.begin(), expected.end(), '.', ',');
        EXPECT_EQ(numberCellText(value), expected) << value;
        EXPECT_EQ(calc::parseNumber(numberCellText(value)), value) << value;
    }
}

std::string readText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::string> splitLines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(0, line.find_last_not_of('\r') + 1));
    return lines;
}

std::vector<std::string> splitFields(const std::string& line)
{
    std::vector<std::string> fields;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, ';');)
        fields.push_back(field);
    if (!line.empty() && line.back() == ';')
        fields.emplace_back();
    return fields;
}

SheetCell number(double value) { return SheetCell::ofNumber(value); }
SheetCell text(const char* value) { return SheetCell::ofText(value); }

// One table twice: as a user types it into a CSV file, and as a sheet holds
// it, numbers stored as numbers or as texts with a comma or a point.
struct TableRow {
    const char* csv;
    std::vector<SheetCell> cells;
};

const std::vector<TableRow>& wellsTable()
{
    static const std::vector<TableRow> kRows{
        {"name;soil;diameter;H;H0;m_dop",
         {text("name"), text("soil"), text("diameter"), text("H"), text("H0"), text("m_dop")}},
        {"K-1;песок;630;2;1,5;", {text("K-1"), text("песок"), number(630), number(2), number(1.5)}},
        {"K-2;песок;630;2,5;1,5;10,25",
         {text("K-2"), text("песок"), text("630"), text("2,5"), text("1,5"), text("10,25")}},
        {"K-3;песок;800;2.4;0.3;0,1",
         {text("K-3"), text("песок"), number(800), text("2.4"), text("0.3"), number(0.1)}},
        // text in a number cell: this row fails, the others are kept
        {"K-4;песок;630;2;abc;", {text("K-4"), text("песок"), number(630), number(2), text("abc")}},
        {"K-5;песок;1000;3;0,2;", {text("K-5"), text("песок"), number(1000), number(3), number(0.2)}},
    };
    return kRows;
}

class WorkbookCheck : public ::testing::Test {
protected:
    WorkbookCheck() { std::filesystem::create_directories(folder_.path()); }

    std::filesystem::path path(const std::string& name) const { return folder_.path() / name; }

    // The checker's exit status on `arguments`, its standard error in `errors`.
    int check(std::vector<std::string> arguments, std::string* errors = nullptr)
    {
        arguments.insert(arguments.begin(), "flotation-check");
        std::vector<char*> argv;
        for (std::string& argument : arguments)
            argv.push_back(argument.data());
        ::testing::internal::CaptureStderr();
        const int status = checkerMain(static_cast<int>(argv.size()), argv.data(),
                                       [](const BatchOptions&) { return FilesRequest(2); });
        const std::string stderrText = ::testing::internal::GetCapturedStderr();
        if (errors)
            *errors = stderrText;
        return status;
    }

    void writeTable(const std::vector<TableRow>& rows, const std::string& sheetName = "Скважины")
    {
        std::ofstream(path("wells.csv")) << [&] {
            std::string csv;
            for (const TableRow& row : rows)
                csv += std::string(row.csv) + "\n";
            return csv;
        }();
        std::vector<spreadsheet::ResultsColumn> columns;
        for (const SheetCell& cell : rows.front().cells)
            columns.push_back({cell.text, ""});
        std::vector<std::vector<SheetCell>> cells;
        for (size_t i = 1; i < rows.size(); ++i)
            cells.push_back(rows[i].cells);
        spreadsheet::writeResultsWorkbook(path("wells.xlsx").string(), sheetName, columns, cells, {});
    }

    ScratchFolder folder_;
};

// The CSV results of a sheet, without the sheet's name in the messages.
std::string withoutSheetPlace(std::string text, const std::string& sheetName)
{
    const std::string place = "лист «" + sheetName + "», ";
    for (size_t at; (at = text.find(place)) != std::string::npos;)
        text.erase(at, place.size());
    return text;
}

TEST_F(WorkbookCheck, ChecksASheetAsItsCsvTwin)
{
    writeTable(wellsTable());
    EXPECT_EQ(check({path("wells.csv").string(), "--out", path("csv.csv").string()}), kSomeRowsFailed);
    EXPECT_EQ(check({path("wells.xlsx").string(), "--out", path("xlsx.csv").string()}), kSomeRowsFailed);
    const std::string fromCsv = readText(path("csv.csv"));
    const std::string fromXlsx = readText(path("xlsx.csv"));
    EXPECT_EQ(withoutSheetPlace(fromXlsx, "Скважины"), fromCsv);

    const std::vector<std::string> lines = splitLines(fromXlsx);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[4], "K-4;;;;;;;;;;лист «Скважины», строка 5: H0: значение «abc» не является числом");
    for (size_t row : {1, 2, 3, 5})
        EXPECT_EQ(splitFields(lines[row]).back(), "") << lines[row];
}

TEST_F(WorkbookCheck, ChecksTheNamedSheet)
{
    writeTable(wellsTable(), "Колодцы");
    EXPECT_EQ(check({path("wells.xlsx").string(), "--sheet", "Колодцы", "--out",
                     path("xlsx.csv").string()}),
              kSomeRowsFailed);
    std::string errors;
    EXPECT_EQ(check({path("wells.xlsx").string(), "--sheet", "Лист1", "--out", path("x.csv").string()}, &errors), kUsageOrFileError);
    EXPECT_NE(errors.find("нет листа «Лист1»; листы книги: «Колодцы»"), std::string::npos) << errors;
    EXPECT_EQ(check({path("wells.csv").string(), "--sheet", "Лист1", "--out", path("x.csv").string()}, &errors), kUsageOrFileError);
    EXPECT_NE(errors.find("--sheet выбирает лист книги"), std::string::npos) << errors;
}

TEST_F(WorkbookCheck, NamesFileSheetRowAndColumnOfABadHeader)
{
    struct Case {
        std::vector<SheetCell> header;
        std::string message;
    };
    const Case kCases[] = {
        // merged header cells leave the cells after the first empty
        {{text("name"), text("soil"), SheetCell(), text("H")},
         "лист «Скважины», строка 2, столбец C: пустая ячейка заголовка"},
        {{text("name"), text("высота")}, "лист «Скважины», строка 2: неизвестный столбец «высота»"},
        {{text("name"), number(2)}, "лист «Скважины», строка 2: неизвестный столбец «2»"},
    };
    for (const Case& c : kCases) {
        // The writer's own header row is left blank, so the sheet's first
        // row holding anything, its header, is row 2.
        const std::vector<spreadsheet::ResultsColumn> columns(c.header.size());
        const std::vector<std::vector<SheetCell>> rows{c.header, {text("K-1")}};
        spreadsheet::writeResultsWorkbook(path("bad.xlsx").string(), "Скважины", columns, rows, {});
        std::string errors;
        EXPECT_EQ(check({path("bad.xlsx").string()}, &errors), kUsageOrFileError);
        EXPECT_NE(errors.find("книга «" + path("bad.xlsx").string() + "», " + c.message),
                  std::string::npos)
            << errors;
    }
}

TEST_F(WorkbookCheck, RefusesAFileThatIsNoWorkbook)
{
    std::ofstream(path("wells.xlsx")) << "name;H0\nK-1;1,5\n";
    std::string errors;
    EXPECT_EQ(check({path("wells.xlsx").string()}, &errors), kUsageOrFileError);
    EXPECT_NE(errors.find("файл «" + path("wells.xlsx").string() +
                          "» не является книгой Excel (.xlsx)"),
              std::string::npos)
        << errors;
    EXPECT_EQ(check({path("wells.csv").string(), "--json", "--out", path("r.xlsx").string()}, &errors),
              kUsageOrFileError);
}

// Russian Excel makes a date of «1.1» typed into a cell (and a time of
// «12:30»): a date where a number belongs is the row's error naming the
// cell, not the day's serial number taken for the value.
TEST_F(WorkbookCheck, RefusesADateWhereANumberBelongs)
{
    lxw_workbook* workbook = workbook_new(path("dates.xlsx").string().c_str());
    lxw_worksheet* sheet = workbook_add_worksheet(workbook, "Скважины");
    lxw_format* date = workbook_add_format(workbook);
    format_set_num_format(date, "dd.mm.yyyy");
    lxw_format* time = workbook_add_format(workbook);
    format_set_num_format(time, "hh:mm");
    const char* header[] = {"name", "soil", "diameter", "H", "H0"};
    for (lxw_col_t column = 0; column < 5; ++column)
        worksheet_write_string(sheet, 0, column, header[column], nullptr);
    const struct {
        const char* name;
        double height;
        lxw_format* heightFormat;
        double level;
        lxw_format* levelFormat;
    } rows[] = {{"K-1", 2, nullptr, 45658, date}, {"K-2", 0.5208333333333334, time, 1.5, nullptr},
                {"K-3", 3, nullptr, 1.5, nullptr}};
    for (lxw_row_t row = 1; row <= 3; ++row) {
        const auto& r = rows[row - 1];
        worksheet_write_string(sheet, row, 0, r.name, nullptr);
        worksheet_write_string(sheet, row, 1, "песок", nullptr);
        worksheet_write_number(sheet, row, 2, 630, nullptr);
        worksheet_write_number(sheet, row, 3, r.height, r.heightFormat);
        worksheet_write_number(sheet, row, 4, r.level, r.levelFormat);
    }
    ASSERT_EQ(workbook_close(workbook), LXW_NO_ERROR);

    EXPECT_EQ(check({path("dates.xlsx").string(), "--out", path("results.csv").string()}), kSomeRowsFailed);
    const std::vector<std::string> lines = splitLines(readText(path("results.csv")));
    ASSERT_EQ(lines.size(), 4u);
    // The messages hold the separator, so the CSV quotes them.
    EXPECT_TRUE(lines[1].ends_with(
        ";\"лист «Скважины», строка 2: ячейка E2 содержит дату 01.01.2025; введите число\""))
        << lines[1];
    EXPECT_TRUE(lines[2].ends_with(
        ";\"лист «Скважины», строка 3: ячейка D3 содержит время 12:30; введите число\""))
        << lines[2];
    EXPECT_EQ(splitFields(lines[3]).back(), "");
}

// A workbook is read as it is checked: damage found below the rows already
// checked stops the run with its message, and no result file is put in place.
TEST_F(WorkbookCheck, DamageDownTheSheetStopsTheRunWithoutAResult)
{
    const auto textCell = [](const std::string& reference, const std::string& value) {
        return "<c r=\"" + reference + "\" t=\"inlineStr\"><is><t>" + value + "</t></is></c>";
    };
    const auto row = [&](int number, const std::string& name, const std::string& levelCell) {
        const std::string n = std::to_string(number);
        return "<row r=\"" + n + "\">" + textCell("A" + n, name) + levelCell + "</row>";
    };
    // Shared string 0 is "H0": the header of column B.
    testsupport::writeHandMadeWorkbook(
        path("damaged.xlsx"), "<sheetData><row r=\"1\">" + textCell("A1", "name") +
                                  R"(<c r="B1" t="s"><v>0</v></c></row>)" +
                                  row(2, "K-1", R"(<c r="B2"><v>1.5</v></c>)") +
                                  row(3, "K-2", R"(<c r="B3" t="s"><v>5</v></c>)") + "</sheetData>");
    std::string errors;
    EXPECT_EQ(check({path("damaged.xlsx").string(), "--out", path("results.csv").string()}, &errors),
              kUsageOrFileError);
    EXPECT_NE(errors.find("книга «" + path("damaged.xlsx").string() +
                          "» повреждена или записана не полностью (лист «Скважины», ячейка B3: ссылка на "
                          "общую строку 5, а общих строк в книге 2)"),
              std::string::npos)
        << errors;
    EXPECT_FALSE(std::filesystem::exists(path("results.csv")));
}

// The results workbook: the CSV's table with number cells, read back.
// The results workbook holds the CSV's columns, each well's inputs before
// them (under the table's own names), the numbers as number cells.
TEST_F(WorkbookCheck, WritesTheResultsAsNumbers)
{
    writeTable(wellsTable());
    check({path("wells.csv").string(), "--out", path("results.csv").string()});
    check({path("wells.csv").string(), "--out", path("results.xlsx").string()});
    const std::vector<std::string> csv = splitLines(readText(path("results.csv")));
    const testsupport::WholeSheet sheet = testsupport::readWholeSheet(path("results.xlsx").string());
    ASSERT_EQ(sheet.rows.size(), csv.size());
    const std::vector<SheetCell>& header = sheet.rows[0];
    const auto results = std::find_if(header.begin(), header.end(), [](const SheetCell& cell) {
        return cell.text == "waterZone";
    });
    ASSERT_NE(results, header.end());
    const auto offset = static_cast<size_t>(results - header.begin()) - 1;
    for (size_t row = 0; row < csv.size(); ++row) {
        const std::vector<std::string> fields = splitFields(csv[row]);
        const std::vector<SheetCell>& cells = sheet.rows[row];
        for (size_t column = 0; column < fields.size(); ++column) {
            const size_t at = column == 0 ? 0 : column + offset;
            const SheetCell cell = at < cells.size() ? cells[at] : SheetCell();
            const bool numberColumn = row > 0 && column >= 1 && column <= 7 && !fields[column].empty();
            if (numberColumn) {
                ASSERT_EQ(cell.kind, SheetCell::Kind::Number) << csv[row] << " column " << column;
                EXPECT_DOUBLE_EQ(cell.number, calc::parseNumber(fields[column]));
            } else {
                EXPECT_EQ(cell.kind == SheetCell::Kind::Empty ? "" : cell.text, fields[column])
                    << csv[row];
            }
        }
    }
    std::vector<std::string> inputs;
    for (size_t column = 0; column <= offset; ++column)
        inputs.push_back(header[column].text);
    EXPECT_EQ(inputs.front(), "name");
    for (const char* always : {"soil", "diameter", "H", "H0", "m_dop"})
        EXPECT_NE(std::find(inputs.begin(), inputs.end(), always), inputs.end()) << always;
}

// Every number of the results workbook is a number cell, each well's inputs
// too, shown with the decimals they were typed with, so that Excel sums and
// sorts them: H from elevations (102,30 − 99,10 = 3,20), elevations in feet
// converted to metres (3,200400), a level typed with a point.
TEST_F(WorkbookCheck, WritesTheInputsAsNumbersShownAsTyped)
{
    std::ofstream(path("line.csv")) << "name;z_ground;z_bottom;H0;m_dop\n"
                                       "K-1;102,30;99,10;1,50;\n"
                                       "K-2;101;98,5;abc;12.5\n";
    check({path("line.csv").string(), "--out", path("line.xlsx").string()});
    const testsupport::WholeSheet sheet = testsupport::readWholeSheet(path("line.xlsx").string());
    ASSERT_EQ(sheet.rows.size(), 3u);
    const auto cell = [&](size_t row, const std::string& column) {
        const std::vector<SheetCell>& header = sheet.rows[0];
        const auto at = std::find_if(header.begin(), header.end(),
                                     [&](const SheetCell& c) { return c.text == column; });
        EXPECT_NE(at, header.end()) << column;
        const size_t index = static_cast<size_t>(at - header.begin());
        return index < sheet.rows[row].size() ? sheet.rows[row][index] : SheetCell();
    };
    const std::pair<const char*, double> kNumbers[] = {
        {"z_ground", 102.3}, {"z_bottom", 99.1}, {"H", 3.2}, {"H0", 1.5}};
    for (const auto& [column, value] : kNumbers) {
        const SheetCell number = cell(1, column);
        EXPECT_EQ(number.kind, SheetCell::Kind::Number) << column << ": " << number.text;
        EXPECT_DOUBLE_EQ(number.number, value) << column;
    }
    EXPECT_EQ(cell(2, "m_dop").kind, SheetCell::Kind::Number);
    EXPECT_DOUBLE_EQ(cell(2, "m_dop").number, 12.5);
    EXPECT_EQ(cell(2, "H0").text, "abc");
    EXPECT_EQ(cell(1, "name").text, "K-1");

    const std::filesystem::path network =
        std::filesystem::path(FLOTATION_NETWORK_FIXTURES) / "imperial_network.xml";
    check({network.string(), "--groundwater-elevation", "30", "--out", path("feet.xlsx").string()});
    const testsupport::WholeSheet feet = testsupport::readWholeSheet(path("feet.xlsx").string());
    ASSERT_GE(feet.rows.size(), 2u);
    int numbers = 0;
    for (size_t row = 1; row < feet.rows.size(); ++row) {
        for (size_t column = 0; column < feet.rows[0].size() && column < feet.rows[row].size(); ++column) {
            const std::string& name = feet.rows[0][column].text;
            const SheetCell& value = feet.rows[row][column];
            // A network's columns carry their Russian names.
            if ((name != "H" && name != "Отметка земли" && name != "Отметка дна") ||
                value.kind == SheetCell::Kind::Empty)
                continue;
            EXPECT_EQ(value.kind, SheetCell::Kind::Number) << name << " of row " << row << ": " << value.text;
            ++numbers;
        }
    }
    EXPECT_GE(numbers, 3) << "the ground, the bottom and H of the well in feet";
}

class OfficeWorkbooks : public WorkbookCheck {
protected:
    void SetUp() override
    {
        if (!testing_support::officeInstalled())
            GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    }
};

// A workbook saved by LibreOffice Calc from the CSV typed with commas, and
// the results workbook shown by it as CSV: the numbers are number cells
// (unquoted) in the CSV's decimals (Calc shows them with its own decimal
// point here), the rest the CSV's texts.
TEST_F(OfficeWorkbooks, RoundTripThroughLibreOfficeCalc)
{
    writeTable(wellsTable());
    const auto office = testing_support::convertWithOffice(path("wells.csv"), "xlsx", "xlsx",
                                                           path("office"),
                                                           testing_support::kRussianCsvImport);
    ASSERT_TRUE(std::filesystem::exists(office));
    check({path("wells.csv").string(), "--out", path("results.csv").string()});
    check({office.string(), "--out", path("office.csv").string()});
    EXPECT_EQ(withoutSheetPlace(readText(path("office.csv")), "wells"),
              readText(path("results.csv")));

    check({path("wells.csv").string(), "--out", path("results.xlsx").string()});
    const auto shown = testing_support::convertWithOffice(
        path("results.xlsx"), testing_support::kShownCsvExport, "csv", path("shown"));
    const std::vector<std::string> expected = splitLines(readText(path("results.csv")));
    const std::vector<std::string> actual = splitLines(readText(shown));
    ASSERT_EQ(actual.size(), expected.size());
    // The inputs stand between the name and the results.
    const std::vector<std::string> header = splitFields(actual[0]);
    const auto results = std::find(header.begin(), header.end(), "\"waterZone\"");
    ASSERT_NE(results, header.end()) << actual[0];
    const auto offset = static_cast<size_t>(results - header.begin()) - 1;
    for (size_t row = 0; row < expected.size(); ++row) {
        const std::vector<std::string> want = splitFields(expected[row]);
        std::vector<std::string> got = splitFields(actual[row]);
        got.resize(want.size() + offset);
        for (size_t column = 0; column < want.size(); ++column) {
            std::string field = got[column == 0 ? 0 : column + offset];
            const bool numberColumn = row > 0 && column >= 1 && column <= 7 && !want[column].empty();
            if (numberColumn) {
                std::replace(field.begin(), field.end(), '.', ',');
            } else if (!field.empty()) {
                ASSERT_TRUE(field.size() >= 2 && field.front() == '"' && field.back() == '"')
                    << "row " << row << " column " << column << ": " << field;
                field = field.substr(1, field.size() - 2);
            }
            EXPECT_EQ(field, want[column]) << "row " << row << " column " << column;
        }
    }
}

}  // namespace
}  // namespace cli
