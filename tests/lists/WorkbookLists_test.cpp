// Well lists in Excel workbooks: read from a sheet as the CSV list is read,
// whether the numbers are number cells or typed texts, with messages that
// name the book, the sheet, the row and the column; and the results of a
// list written as a workbook that holds the CSV export's table.
#include "welltable/SheetRecords.h"
#include "lists/ListFiles.h"
#include "welltable/ResultFiles.h"
#include "spreadsheet/ResultsWorkbook.h"
#include "tests/support/WholeSheet.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/OfficeConversion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

using welltable::Column;
using spreadsheet::SheetCell;

// Short makers of cells; a `{}` in the rows below stands for an empty cell.
SheetCell text(const char* value) { return SheetCell::ofText(value); }
SheetCell number(double value) { return SheetCell::ofNumber(value); }

// Gives each test its own scratch folder and a maker of small well books. The books come from the
// program's own results writer, so a fault in that writer can also show up in the tests of
// reading.
class WorkbookLists : public ::testing::Test {
protected:
    // The tests open output streams straight into this folder, and std::ofstream does not create a
    // missing one. create_directories accepts a folder that is already there.
    void SetUp() override { std::filesystem::create_directories(scratch.path()); }

    std::string path(const std::string& name) const { return (scratch.path() / name).string(); }

    // A workbook of one sheet «Колодцы» with the Russian column names.
    std::string writeBook(const std::string& name, const std::vector<std::vector<SheetCell>>& rows)
    {
        // The column names fill row 1 of the sheet, so rows[0] lands in row 2. The row numbers in
        // the expected messages count from there.
        std::vector<spreadsheet::ResultsColumn> columns;
        for (const char* header : {"Имя", "Грунт", "Диаметр", "Высота колодца", "УГВ", "Доп. масса"})
            columns.push_back({header, ""});
        spreadsheet::writeResultsWorkbook(path(name), "Колодцы", columns, rows, {});
        return path(name);
    }

    // Cuts a text at line feeds and drops a carriage return before them. Blank lines are kept, but
    // a line feed at the very end adds no extra line, so the count equals the number of written
    // rows.
    static std::vector<std::string> splitLines(const std::string& text)
    {
        std::vector<std::string> lines;
        std::istringstream input(text);
        for (std::string line; std::getline(input, line);) {
            // The empty() test must come first: back() on an empty string is undefined.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            lines.push_back(line);
        }
        return lines;
    }

    // Google Test builds a new fixture object for each test, so books of the same name in
    // different tests do not meet.
    testsupport::ScratchFolder scratch;
};

// Numbers as number cells and as texts with the decimal comma or point all
// read as the texts the window shows.
TEST_F(WorkbookLists, NumberCellsAndTypedNumbersReadAsTheWindowShowsThem)
{
    const std::string book = writeBook(
        "wells.xlsx", {{text("К-1"), text("песок"), number(630), number(2), number(1.5), {}},
                       {text("К-2"), text("песок"), text("800"), text("2,5"), text("0.2"), number(150)}});
    const lists::ListReading reading = lists::readList(book);
    // The message is built only when the expectation fails, so front() is not called on an empty
    // list of problems.
    EXPECT_TRUE(reading.problems.empty()) << reading.problems.front();
    ASSERT_EQ(reading.list.rowCount(), 2u);
    EXPECT_EQ(reading.list.cell(0, Column::Diameter), "630");
    // A number cell of 1.5 becomes "1,5" with the decimal comma, while a typed "0.2" keeps its
    // point, as checked for К-2 below.
    EXPECT_EQ(reading.list.cell(0, Column::H0), "1,5");
    EXPECT_EQ(reading.list.cell(1, Column::H), "2,5");
    EXPECT_EQ(reading.list.cell(1, Column::H0), "0.2");
    EXPECT_EQ(reading.list.cell(1, Column::MDop), "150");
    // Row index 1 stands in sheet row 3, under the header and К-1. That the row computes shows
    // that the check takes both "2,5" and "0.2" as numbers.
    EXPECT_TRUE(welltable::evaluateRow(reading.list.row(1), 3, false).computed);
    EXPECT_FALSE(reading.list.modified());
}

// One unreadable height must neither stop the reading nor cost the row: both wells stay in the
// list, and the typed word stays in its cell for the user to correct.
TEST_F(WorkbookLists, BadRowsAreNamedWithBookSheetRowAndColumnAndKept)
{
    const std::string book = writeBook(
        "wells.xlsx", {{text("К-1"), text("песок"), number(630), text("два"), number(1.5), {}},
                       {text("К-2"), text("песок"), number(630), number(2), number(1.5), {}}});
    const lists::ListReading reading = lists::readList(book);
    ASSERT_EQ(reading.list.rowCount(), 2u);
    EXPECT_EQ(reading.list.cell(0, Column::H), "два");
    ASSERT_EQ(reading.problems.size(), 1u);
    // rfind from position 0 succeeds only at the very start, so this tests the beginning of the
    // message and leaves the reason after the colon free.
    EXPECT_EQ(reading.problems[0].rfind("«wells.xlsx», лист «Колодцы»: строка 2, столбец «Высота колодца»: ", 0), 0u)
        << reading.problems[0];
}

// A file that cannot be a list at all names itself, and the sheet where one
// is concerned.
TEST_F(WorkbookLists, UnusableBooksAreRefusedByName)
{
    // CSV text under an .xlsx name: the refusal has to come from the content, since the name looks
    // right.
    std::ofstream(path("text.xlsx")) << "name;H0\n";
    spreadsheet::writeResultsWorkbook(path("merged.xlsx"), "Лист1", {{"name", ""}, {"", ""}, {"H0", ""}},
                                      {{text("К-1"), {}, number(1)}}, {});
    // The header alone is enough for the refusal, so the book has no wells.
    spreadsheet::writeResultsWorkbook(path("unknown.xlsx"), "Лист1", {{"name", ""}, {"Глубина", ""}},
                                      {}, {});
    // The last two cases read the same book. When a missing sheet is asked for, the message is
    // about the sheet and not about the unknown column, so the sheet must be looked up before its
    // header is judged.
    const struct {
        std::string path, sheet, message;
    } cases[] = {
        {path("text.xlsx"), "", "не является книгой Excel"},
        {path("merged.xlsx"), "",
         "«merged.xlsx», лист «Лист1»: строка 1, столбец B: пустая ячейка заголовка"},
        {path("unknown.xlsx"), "", "«unknown.xlsx», лист «Лист1»: строка 1: неизвестный столбец «Глубина»"},
        {path("unknown.xlsx"), "Колодцы", "нет листа «Колодцы»; листы книги: «Лист1»"},
    };
    for (const auto& c : cases) {
        // The line after readList is reached only if nothing was thrown. An exception of another
        // type passes this catch and fails the test as well.
        try {
            lists::readList(c.path, c.sheet);
            ADD_FAILURE() << c.path << " read without an error";
        } catch (const lists::ListError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

// The results workbook holds the CSV export's table: the same texts, the
// numbers as number cells of the same value; each well's inputs come first,
// under the list's own column names.
TEST_F(WorkbookLists, ResultsWorkbookHoldsTheCsvExportsTable)
{
    // К-1 and К-2 have readable inputs; К-3 has a word for its water level, so the table must also
    // carry a row with an error in place of results.
    const std::string book = writeBook(
        "wells.xlsx", {{text("К-1"), text("песок"), number(630), number(2), number(1.5), {}},
                       {text("К-2"), text("песок"), number(630), number(4), number(0.1), {}},
                       {text("К-3"), text("песок"), number(630), number(2), text("пять"), {}}});
    const lists::WellList list = lists::readList(book).list;
    std::vector<welltable::RowResult> results;
    // The second argument is the row's number in the sheet, used in messages: index 2 (К-3) gives
    // 4, which is the "строка 4" expected below.
    for (size_t r = 0; r < list.rowCount(); ++r)
        results.push_back(welltable::evaluateRow(list.row(r), static_cast<long>(r) + 2, true,
                                                 list.rowLayout()));
    const std::vector<welltable::CheckedRow> rows = lists::checkedRows(list, results);
    // The two calls differ in the file name alone, so its extension must choose between CSV and
    // workbook.
    welltable::writeResultFile(rows, list.savedLayout(), path("results.csv"));
    welltable::writeResultFile(rows, list.savedLayout(), path("results.xlsx"));

    std::ifstream csvFile(path("results.csv"), std::ios::binary);
    std::string csv{std::istreambuf_iterator<char>(csvFile), std::istreambuf_iterator<char>()};
    // Left in place, these bytes would stick to "Имя" and spoil the comparison of the first header
    // cell.
    csv.erase(0, 3);  // the byte order mark
    const std::vector<std::string> lines = splitLines(csv);
    const testsupport::WholeSheet sheet = testsupport::readWholeSheet(path("results.xlsx"));
    ASSERT_EQ(sheet.rows.size(), lines.size());
    for (size_t r = 0; r < lines.size(); ++r) {
        std::vector<std::string> fields;
        std::istringstream line(lines[r]);
        for (std::string field; std::getline(line, field, ';');)
            fields.push_back(field);
        for (size_t c = 0; c < fields.size(); ++c) {
            // A sheet row may end before the CSV line does; a cell past its end is compared as a
            // default SheetCell.
            const SheetCell cell = c < sheet.rows[r].size() ? sheet.rows[r][c] : SheetCell();
            switch (cell.kind) {
            case SheetCell::Kind::Number: {
                // std::stod follows the C locale here and would stop at a comma, reading "0,621"
                // as 0.
                std::string shown = fields[c];
                std::replace(shown.begin(), shown.end(), ',', '.');
                // The cell must hold the value as rounded for the CSV, 0.621 for "0,621"; a number
                // with further digits would fail.
                EXPECT_DOUBLE_EQ(cell.number, std::stod(shown)) << lines[r];
                break;
            }
            case SheetCell::Kind::Text: EXPECT_EQ(cell.text, fields[c]) << lines[r]; break;
            case SheetCell::Kind::Empty: EXPECT_EQ(fields[c], "") << lines[r]; break;
            case SheetCell::Kind::Date: ADD_FAILURE() << "a date written: " << cell.text; break;
            }
        }
    }
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "Имя;Грунт;Диаметр;Высота колодца;УГВ;Доп. масса;waterZone;N;G_k;G_gr;F;T;"
                        "n;sign;verdict;error;m_dop_required;m_dop_concrete;H0_critical");
    // The cut before the verdict leaves the six inputs and the results up to the sign. Extra mass
    // was not given, hence the empty field between 1,5 and 3.
    EXPECT_EQ(lines[1].substr(0, lines[1].find(";выполняется;")),
              "К-1;песок;630;2;1,5;;3;3;0,621;0,709;1,559;8,150;35,74;> 1.5");
    // Eleven semicolons follow "пять": the extra mass and the nine results from waterZone to
    // verdict are empty, and the message stands in the error column.
    EXPECT_EQ(lines[3].rfind("К-3;песок;630;2;пять;;;;;;;;;;;строка 4, столбец «УГВ»: ", 0), 0u)
        << lines[3];
    // The loop above would also accept a number written as text, so the kind of an input and of a
    // result is checked separately.
    EXPECT_EQ(sheet.rows[1][3].kind, SheetCell::Kind::Number);   // H of К-1
    EXPECT_EQ(sheet.rows[1][12].kind, SheetCell::Kind::Number);  // n of К-1
}

// A list typed in a CSV and saved as a workbook by LibreOffice Calc reads as
// the CSV does.
TEST_F(WorkbookLists, ReadsWhatLibreOfficeCalcSaved)
{
    // The conversion runs an outside program, so a machine without it skips the test rather than
    // failing it.
    if (!testing_support::officeInstalled())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    std::ofstream(path("wells.csv"), std::ios::binary)
        << "Имя;Грунт;Диаметр;Высота колодца;УГВ;Доп. масса\n"
           "К-1;песок;630;2;1,5;\n"
           "К-2;песок;800;3,25;0,2;120\n"
           "К-3;песок;1000;2;два;\n";
    const auto book = testing_support::convertWithOffice(path("wells.csv"), "xlsx", "xlsx",
                                                         path("office"),
                                                         testing_support::kRussianCsvImport);
    // Stops here if the conversion left no file, before readList would report a less telling
    // error.
    ASSERT_TRUE(std::filesystem::exists(book));
    const lists::ListReading fromCsv = lists::readList(path("wells.csv"));
    const lists::ListReading fromBook = lists::readList(book.string());
    // Equal counts are asserted first because the loop uses the same index in both lists.
    ASSERT_EQ(fromBook.list.rowCount(), fromCsv.list.rowCount());
    for (size_t r = 0; r < fromCsv.list.rowCount(); ++r)
        EXPECT_EQ(fromBook.list.row(r), fromCsv.list.row(r)) << "row " << r;
    ASSERT_EQ(fromBook.problems.size(), 1u);
    // The sheet is expected to bear the CSV file's base name, "wells". К-3 is the third well, so
    // its word "два" is in row 4.
    EXPECT_EQ(fromBook.problems[0].rfind("«wells.xlsx», лист «wells»: строка 4, столбец «УГВ»", 0), 0u)
        << fromBook.problems[0];
}

}  // namespace
