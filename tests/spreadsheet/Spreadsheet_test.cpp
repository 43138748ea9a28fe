// Workbooks read back: the ones our results writer makes, ones made here
// part by part (every kind of cell a workbook may hold), ones LibreOffice
// Calc writes (skipped where soffice is not installed), and every kind of
// file that is not a readable workbook.
#include "spreadsheet/CellReference.h"
#include "spreadsheet/DateStyles.h"
#include "spreadsheet/ResultsWorkbook.h"
#include "spreadsheet/SerialDates.h"
#include "spreadsheet/SheetReader.h"
#include "tests/support/HandMadeWorkbook.h"
#include "tests/support/WholeSheet.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/OfficeConversion.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <csignal>
#include <fstream>
#include <functional>
#include <iterator>
#include <utility>

namespace spreadsheet {
namespace {

using Kind = SheetCell::Kind;
using testsupport::ScratchFolder;
using testsupport::WholeSheet;
using testsupport::readWholeSheet;
using testsupport::writeHandMadeWorkbook;
using testsupport::writeZip;

// Replaces whatever is at `path`. Binary mode keeps every "\n" one byte on Windows too, and the
// temporary stream is closed at the end of the statement, so the caller can read the file straight
// away.
void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Gives an empty string for a file that cannot be opened: the iterator over a failed stream equals
// the end iterator at once.
std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string cellText(const SheetCell& cell)
{
    switch (cell.kind) {
    case Kind::Empty:
        return "(пусто)";
    case Kind::Number: {
        char text[32];
        // 17 significant digits tell any two doubles apart, which is why 0.1 is expected below as
        // "#0.10000000000000001". The longest result, such as -1.7976931348623157e+308, takes 24
        // characters and fits the buffer.
        std::snprintf(text, sizeof text, "%.17g", cell.number);
        return std::string("#") + text;
    }
    case Kind::Text:
        return cell.text;
    case Kind::Date:
        return "дата " + cell.text;
    }
    return {};
}

// The sheet as lines of cells, "|" between them.
std::vector<std::string> sheetLines(const WholeSheet& sheet)
{
    // Each row gives one line, a row without cells the line "", so an index here is the sheet's
    // row number less one. A row holding a single empty cell gives "(пусто)" instead, and the two
    // cases stay apart.
    std::vector<std::string> lines;
    for (const auto& row : sheet.rows) {
        std::string line;
        for (size_t i = 0; i < row.size(); ++i)
            line += (i ? "|" : "") + cellText(row[i]);
        lines.push_back(line);
    }
    return lines;
}

// Both sheets come from one hand-made file, so the test also shows that a sheet is picked by its
// name and that the first one is read when no name is given.
TEST(SheetReader, ReadsEveryKindOfCellWithTheGapsBetweenThem)
{
    ScratchFolder folder;
    // Does nothing when the folder is already there, so it may be called without a check before
    // the first file is written.
    std::filesystem::create_directories(folder.path());
    const auto path = folder.path() / "cells.xlsx";
    writeHandMadeWorkbook(path,
                          R"(<sheetData>)"
                          R"(<row r="1"><c r="A1" t="s"><v>0</v></c><c r="C1" t="s"><v>1</v></c></row>)"
                          // cells without references follow one another
                          R"(<row r="3"><c><v>1.5</v></c><c t="inlineStr"><is><t>1,25</t></is></c>)"
                          R"(<c t="b"><v>1</v></c><c t="b"><v>0</v></c></row>)"
                          // formulas: the cached value, or nothing when there is none
                          R"(<row r="4"><c r="B4"><f>1+2</f><v>3</v></c><c r="C4" t="str"><f>"a"</f><v>а</v></c>)"
                          R"(<c r="D4"><f>1/0</f></c><c r="E4" t="e"><v>#DIV/0!</v></c>)"
                          R"(<c r="F4" s="1"/><c r="G4"><v>-2.5E-3</v></c></row>)"
                          R"(</sheetData>)",
                          R"(<sheetData><row r="2"><x:c xmlns:x="urn:x" x:r="B2"><x:v>7</x:v></x:c></row></sheetData>)");

    const WholeSheet first = readWholeSheet(path.string());
    EXPECT_EQ(first.name, "Скважины");
    // B1 is not in the file, yet it is filled in so that C1 stays in the third place; row 2 is not
    // there either and gives "". In row 3 the cells without references take columns A to D, and
    // "1,25" stays a text because it is an inline string. In row 4 the formula without a cached
    // value (D4) and the cell with only a style (F4) are empty, while the error in E4 comes back
    // as its text.
    EXPECT_EQ(sheetLines(first),
              (std::vector<std::string>{"H0|(пусто)|лесок", "", "#1.5|1,25|ИСТИНА|ЛОЖЬ",
                                        "(пусто)|#3|а|(пусто)|#DIV/0!|(пусто)|#-0.0025000000000000001"}));

    // The cells of this sheet carry a namespace prefix on the elements and on the `r` attribute,
    // so they are found only if names are matched without their prefix. Row 1 and cell A2 are
    // gaps: "" and "(пусто)".
    const WholeSheet second = readWholeSheet(path.string(), "Второй");
    EXPECT_EQ(sheetLines(second), (std::vector<std::string>{"", "(пусто)|#7"}));
}

// Bytes that are not UTF-8 in a cell's text cost that row, not the
// workbook: the text carries U+FFFD, the row says which cell it was, and the
// rows after it are read.
TEST(SheetReader, NamesTheCellWhoseTextIsNotUtf8)
{
    ScratchFolder folder;
    std::filesystem::create_directories(folder.path());
    const auto path = folder.path() / "wells.xlsx";
    // B1 ends in a lead byte with nothing after it. C2 points at shared string 2, whose two bytes
    // are both invalid, so the fault has to be reported at the cell that uses the string, not at
    // the string itself. Row 3 points at a good string of the same table.
    writeHandMadeWorkbook(path,
                          "<sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>K-1</t></is></c>"
                          "<c r=\"B1\" t=\"inlineStr\"><is><t>п\xD0</t></is></c></row>"
                          "<row r=\"2\"><c r=\"C2\" t=\"s\"><v>2</v></c></row>"
                          "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>0</v></c></row></sheetData>",
                          "<sheetData/>", "<sst><si><t>H0</t></si><si><t>a</t></si><si><t>\xFF\xFE</t></si></sst>");
    SheetReader reader(path.string());
    // One SheetRow serves all the calls, so next() has to clear what the previous row left: a
    // `textFault` still standing from row 2 would fail the check on row 3.
    SheetRow row;
    ASSERT_TRUE(reader.next(row));
    EXPECT_EQ(row.textFault, "текст ячейки B1 не в кодировке UTF-8");
    EXPECT_EQ(row.cells.at(1).text, "п\uFFFD");
    ASSERT_TRUE(reader.next(row));
    EXPECT_EQ(row.textFault, "текст ячейки C2 не в кодировке UTF-8");
    // One U+FFFD for each invalid byte: two bytes, two characters.
    EXPECT_EQ(row.cells.at(2).text, "\uFFFD\uFFFD");
    ASSERT_TRUE(reader.next(row));
    EXPECT_EQ(row.textFault, std::nullopt);
    EXPECT_EQ(row.cells.at(0).text, "H0");
    EXPECT_FALSE(reader.next(row));
}

// Column letters are a base 26 without a zero, so AA follows Z. AB is 1*26 + 2 = 28, index 27; XFD
// is 24*676 + 6*26 + 4 = 16384, index 16383.
TEST(CellReference, CountsLikeASpreadsheet)
{
    EXPECT_EQ(columnLetters(0), "A");
    EXPECT_EQ(columnLetters(25), "Z");
    EXPECT_EQ(columnLetters(26), "AA");
    EXPECT_EQ(columnLetters(27), "AB");
    EXPECT_EQ(columnLetters(16383), "XFD");
    // Indexes count from 0 and names from 1: index 4 is column E and row 5.
    EXPECT_EQ(cellName(4, 4), "E5");

    // The refused references are as important as the accepted ones: a small letter, row 0, digits
    // or letters alone, four letters, and something left over after the digits must all give no
    // position, not a position read from the part that fits.
    const struct {
        const char* reference;
        std::optional<std::pair<long, long>> position;  // column, row
    } kCases[] = {{"A1", std::pair(0L, 0L)}, {"E5", std::pair(4L, 4L)}, {"XFD1048576", std::pair(16383L, 1048575L)},
                  {"AB12", std::pair(27L, 11L)}, {"a1", std::nullopt}, {"A0", std::nullopt},
                  {"5", std::nullopt}, {"A", std::nullopt}, {"AAAA1", std::nullopt}, {"A1B", std::nullopt}};
    for (const auto& c : kCases) {
        const std::optional<CellPosition> position = cellPosition(c.reference);
        // Turned into an optional pair, the result is compared in one step: two missing positions
        // are equal, and a missing one never equals a found one.
        EXPECT_EQ(position ? std::optional(std::pair(position->column, position->row)) : std::nullopt, c.position)
            << c.reference;
    }
}

// The whole part of a serial number is the day and the fraction is the time: 45658.75 is 0.75 * 24
// = 18:00 on the day 45658. In the 1904 system the same day has a number smaller by 1462, hence
// 44196 for 01.01.2025.
TEST(SerialDates, ShowTheDayAsARussianSpreadsheetDoes)
{
    // Serial 60 is shown as 29.02.1900 so that 61 falls on 1 March. Without a whole day (0.5) only
    // the time is shown, but 0 in the 1904 system is a day of its own. 0.000011574 of a day is
    // 0.99999 s, so seconds must be rounded, not cut off. The day after 31.12.9999 and negative
    // numbers have no date.
    const struct {
        double serial;
        bool from1904;
        std::optional<std::string> shown;
    } kCases[] = {
        {45658, false, "01.01.2025"},       {45658.75, false, "01.01.2025 18:00"},
        {1, false, "01.01.1900"},           {60, false, "29.02.1900"},  // the day 1900 never had
        {61, false, "01.03.1900"},          {0.5, false, "12:00"},
        {0.000011574, false, "00:00:01"},   {0, true, "01.01.1904"},
        {44196, true, "01.01.2025"},        {2958465, false, "31.12.9999"},
        {2958466, false, std::nullopt},     {-1, false, std::nullopt},
    };
    for (const auto& c : kCases) {
        const std::optional<DateText> date = serialDateText(c.serial, c.from1904);
        EXPECT_EQ(date ? std::optional<std::string>(date->text) : std::nullopt, c.shown) << c.serial;
    }
    EXPECT_EQ(isoDateText("2025-01-01")->text, "01.01.2025");
    // Seconds that are zero are left out, as they are for the serial 45658.75 above.
    EXPECT_EQ(isoDateText("2025-01-01T12:30:00")->text, "01.01.2025 12:30");
    EXPECT_FALSE(isoDateText("1.1"));
}

// Formats given with an empty code can be told only by their id; from 164 on the code decides.
TEST(DateStyles, TellDateFormatsFromNumberFormats)
{
    // The codes hold letters that look like parts of a date and are not: the "d" of [Red], letters
    // within quotes, the "E" of an exponent. The other way round, the brackets in [$-419] and [h]
    // must not hide a date or a time.
    const struct {
        unsigned id;
        const char* code;
        bool date;
    } kCases[] = {
        {14, "", true},          {22, "", true},          {46, "", true},
        {0, "", false},          {2, "", false},          {10, "", false},
        {164, "dd.mm.yyyy", true}, {165, "[$-419]d mmm;@", true}, {166, "[h]:mm", true},
        {167, "0.00", false},    {168, "[Red]0.0", false}, {169, "0.0\" м\"", false},
        {170, "#,##0\\ \"d\"", false}, {171, "0.00E+00", false},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(isDateFormat(c.id, c.code), c.date) << c.id << " " << c.code;
}

TEST(ResultsWorkbook, ReadsBackWhatItWrote)
{
    ScratchFolder folder;
    std::filesystem::create_directories(folder.path());
    const auto path = folder.path() / "results.xlsx";
    // A file already at this path makes the save replace it, not only create it.
    writeBytes(path, "old");
    const std::vector<ResultsColumn> columns{{"name", ""}, {"n", "0.00"}, {"error", ""}};
    // There are two flags for three rows, and the third row is still written. The fourth cell of
    // K-3 has no column and is dropped; its empty third cell does not come back, while the empty
    // cell inside K-2 does, because a text follows it.
    writeResultsWorkbook(path.string(), "Результаты", columns,
                         {{SheetCell::ofText("K-1"), SheetCell::ofNumber(1.25)},
                          {SheetCell::ofText("K-2"), SheetCell(), SheetCell::ofText("строка 3: ошибка")},
                          {SheetCell::ofText("K-3"), SheetCell::ofNumber(0.1), SheetCell(),
                           SheetCell::ofText("past the last column")}},
                         {false, true});

    const WholeSheet sheet = readWholeSheet(path.string());
    EXPECT_EQ(sheet.name, "Результаты");
    EXPECT_EQ(sheetLines(sheet),
              (std::vector<std::string>{"name|n|error", "K-1|#1.25", "K-2|(пусто)|строка 3: ошибка",
                                        "K-3|#0.10000000000000001"}));
    // Only the workbook is left: the temporary file was renamed over the old one.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()),
                            std::filesystem::directory_iterator()),
              1);
}

// One part of a zip file as text; empty when it is missing.
std::string zipEntry(const std::filesystem::path& path, const std::string& name)
{
    // A file that cannot be opened gives a null handle; the checks below then skip everything and
    // the text stays empty.
    unzFile zip = unzOpen64(path.string().c_str());
    std::string text;
    // The order matters: unzLocateFile makes the entry the current one, and unzOpenCurrentFile
    // opens whichever entry is current. The argument 1 makes the comparison of names
    // case-sensitive.
    if (zip && unzLocateFile(zip, name.c_str(), 1) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        char buffer[4096];
        // The result is a count of bytes, 0 at the end of the entry and negative on an error, so
        // an error also ends the loop and leaves what was read before it.
        for (int read; (read = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<size_t>(read));
        unzCloseCurrentFile(zip);
    }
    if (zip)
        unzClose(zip);
    return text;
}

// The first few kilobytes of one part of a zip file as text.
std::string zipEntryStart(const std::filesystem::path& path, const std::string& name)
{
    unzFile zip = unzOpen64(path.string().c_str());
    // Sized in advance because the library writes straight into the string's own buffer; the
    // resize at the end cuts it to what really arrived.
    std::string text(4096, '\0');
    int read = 0;
    if (zip && unzLocateFile(zip, name.c_str(), 1) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        // A single read, so a sheet of a million rows is not unpacked for the sake of its first
        // lines.
        read = unzReadCurrentFile(zip, text.data(), static_cast<unsigned>(text.size()));
        unzCloseCurrentFile(zip);
    }
    if (zip)
        unzClose(zip);
    text.resize(read > 0 ? static_cast<size_t>(read) : 0);
    return text;
}

// The style index of the cell at `reference` in a sheet's XML.
std::string cellStyle(const std::string& sheetXml, const std::string& reference)
{
    // The closing quote is part of the search, otherwise "A1" would also match "A10". When the
    // cell is not found, the next search starts at npos and finds nothing either, so the check
    // below covers both.
    const size_t cell = sheetXml.find("<c r=\"" + reference + "\"");
    const size_t style = sheetXml.find(" s=\"", cell);
    // A style found after the cell's own ">" belongs to a later cell and does not count. The
    // result is empty both for a cell without a style and for a cell that is not there.
    if (cell == std::string::npos || style == std::string::npos || style > sheetXml.find('>', cell))
        return {};
    // The 4 skips the characters ` s="`: from `<c r="B2" s="3">` the result is "3".
    return sheetXml.substr(style + 4, sheetXml.find('"', style + 4) - style - 4);
}

// A workbook is written well-formed whatever text it is given: bytes that
// are not UTF-8 and characters XML cannot carry become U+FFFD, and a text
// longer than a cell holds is cut with «…» and a note on its cell.
TEST(ResultsWorkbook, WritesOnlyWhatACellCanHold)
{
    ScratchFolder folder;
    std::filesystem::create_directories(folder.path());
    const auto path = folder.path() / "results.xlsx";
    // 40,000 characters but 40,001 bytes, since "ж" takes two. The expected note gives 40 000, so
    // counting bytes would fail the test.
    const std::string longText = "ж" + std::string(39999, 'a');
    // The length 5 is given because a string made from the literal alone would end at its zero
    // byte. "\xEF\xBF\xBF" is correct UTF-8 for U+FFFF, a character XML does not allow, so it
    // becomes one U+FFFD, not three.
    writeResultsWorkbook(path.string(), "Лист1", {{"name", ""}, {"error", ""}},
                         {{SheetCell::ofText("K-\xC0\xFF"), SheetCell::ofText(longText)},
                          {SheetCell::ofText(std::string("K-\0-2", 5)), SheetCell::ofText("\xEF\xBF\xBF")},
                          // an overlong "/", a surrogate, a code point past U+10FFFF
                          {SheetCell::ofText("K-3"), SheetCell::ofText("\xC0\xAF\xED\xA0\x80\xF4\x90\x80\x80")}},
                         {false, false, false});

    const WholeSheet sheet = readWholeSheet(path.string());
    // The header and three rows. It is an ASSERT because the lines below index the rows, and
    // indexing past the end would be undefined.
    ASSERT_EQ(sheet.rows.size(), 4u);
    EXPECT_EQ(sheet.rows[1][0].text, "K-\uFFFD\uFFFD");
    // "ж", 32,765 letters and "…" make exactly 32,767 characters: the sign of the cut is counted
    // within the limit.
    EXPECT_EQ(sheet.rows[1][1].text, "ж" + std::string(32765, 'a') + "…");
    EXPECT_EQ(sheet.rows[2][0].text, "K-\uFFFD-2");
    EXPECT_EQ(sheet.rows[2][1].text, "\uFFFD");
    // One replacement for each byte of the three invalid sequences: 2 + 3 + 4 = 9.
    std::string replaced;
    for (int i = 0; i < 9; ++i)
        replaced += "\uFFFD";
    EXPECT_EQ(sheet.rows[3][1].text, replaced);
    // The reader does not give notes back through WholeSheet here, so the note is looked for in
    // the part of the file that holds it.
    const std::string notes = zipEntry(path, "xl/comments1.xml");
    EXPECT_NE(notes.find("Текст обрезан: в ячейке Excel не больше 32 767 знаков, а в тексте их 40 000."),
              std::string::npos)
        << notes;
}

TEST(ResultsWorkbook, FreezesTheHeaderFiltersTheTableAndFillsFailingRows)
{
    ScratchFolder folder;
    std::filesystem::create_directories(folder.path());
    const auto path = folder.path() / "results.xlsx";
    // The failing row is the middle one, with a normal row on each side to compare it with, and it
    // has no third cell, so its fill must reach a column it brings no value for.
    writeResultsWorkbook(path.string(), "Лист1", {{"name", ""}, {"n", "0.00"}, {"H0", "0.000"}},
                         {{SheetCell::ofText("K-1"), SheetCell::ofNumber(1.5), SheetCell::ofNumber(2)},
                          {SheetCell::ofText("K-2"), SheetCell::ofNumber(1.2)},
                          {SheetCell::ofText("K-3"), SheetCell::ofNumber(3), SheetCell::ofNumber(1)}},
                         {false, true, false});
    const std::string sheet = zipEntry(path, "xl/worksheets/sheet1.xml");
    const std::string styles = zipEntry(path, "xl/styles.xml");
    EXPECT_NE(sheet.find(R"(ySplit="1" topLeftCell="A2" activePane="bottomLeft" state="frozen")"),
              std::string::npos)
        << sheet;
    // The header and three rows in three columns: the filter has to cover A1 to C4, the header
    // included.
    EXPECT_NE(sheet.find(R"(<autoFilter ref="A1:C4")"), std::string::npos) << sheet;
    EXPECT_NE(styles.find(R"(formatCode="0.00")"), std::string::npos) << styles;
    EXPECT_NE(styles.find(R"(formatCode="0.000")"), std::string::npos) << styles;
    EXPECT_NE(styles.find(R"(rgb="FFFFC7CE")"), std::string::npos) << styles;
    // The failing row in styles of its own, across the table, its empty cell too.
    EXPECT_EQ(cellStyle(sheet, "B2"), cellStyle(sheet, "B4"));
    // Row 3 of the sheet is the failing K-2, since the header takes row 1; each of its cells is
    // compared with the cell above it in the same column.
    for (const char* column : {"A", "B", "C"})
        EXPECT_NE(cellStyle(sheet, std::string(column) + "3"), cellStyle(sheet, std::string(column) + "2"))
            << column;
    // Two columns with different number formats need different styles even within one normal row.
    EXPECT_NE(cellStyle(sheet, "B2"), cellStyle(sheet, "C2"));
}

TEST(ResultsWorkbook, LeavesNothingBehindWhenTheFolderIsMissing)
{
    ScratchFolder folder;
    // The folder "missing" is never created, so there is no place for the file to be written.
    const auto path = folder.path() / "missing" / "results.xlsx";
    try {
        writeResultsWorkbook(path.string(), "Лист1", {{"name", ""}}, {}, {});
        // FAIL() returns from the test and throws nothing, so the handler below does not take it
        // for the expected error.
        FAIL() << "no error";
    } catch (const SpreadsheetError& e) {
        EXPECT_NE(std::string(e.what()).find("не удалось записать файл «" + path.string() + "»"),
                  std::string::npos)
            << e.what();
    }
}

// A number cell shows the decimals it was typed with ("3,20", "3,200400"),
// failing rows included; a number without its own decimals keeps the
// column's format.
TEST(ResultsWorkbook, ShowsNumbersWithTheDecimalsTheyBring)
{
    ScratchFolder folder;
    std::filesystem::create_directories(folder.path());
    const auto path = folder.path() / "results.xlsx";
    // The second argument of ofNumber is the count of decimals: 3.2 with 2 takes the format
    // "0.00", 3.2004 with 6 takes "0.000000". The 1.5 in the last row brings none, and its column
    // has no format.
    writeResultsWorkbook(path.string(), "Лист1", {{"H", "0.000"}, {"z", ""}},
                         {{SheetCell::ofNumber(3.2, 2), SheetCell::ofNumber(102.3, 2)},
                          {SheetCell::ofNumber(3.2004, 6), SheetCell::ofNumber(630, 0)},
                          {SheetCell::ofNumber(3.2, 2), SheetCell::ofNumber(1.5)}},
                         {false, false, true});
    const WholeSheet sheet = readWholeSheet(path.string());
    // The decimals change only how a number is shown: the values come back the same whichever
    // format they got.
    EXPECT_EQ(sheetLines(sheet), (std::vector<std::string>{"H|z", "#3.2000000000000002|#102.3",
                                                           "#3.2004000000000001|#630",
                                                           "#3.2000000000000002|#1.5"}));
    const std::string xml = zipEntry(path, "xl/worksheets/sheet1.xml");
    const std::string styles = zipEntry(path, "xl/styles.xml");
    for (const char* format : {"0.00", "0.000000"})
        EXPECT_NE(styles.find(std::string("formatCode=\"") + format + "\""), std::string::npos) << format;
    // A2 and B2 stand in columns with different formats but both bring two decimals, so they share
    // a style: the cell's own decimals replace the column's format. A4 has the same number and
    // decimals as A2 and differs only by its failing row.
    EXPECT_EQ(cellStyle(xml, "A2"), cellStyle(xml, "B2"));
    EXPECT_NE(cellStyle(xml, "A2"), cellStyle(xml, "A3"));
    EXPECT_NE(cellStyle(xml, "A2"), cellStyle(xml, "A4")) << "the failing row keeps its fill";
}

// A table longer than a sheet goes on to sheets of its own, each with the
// header, the frozen row and the filter: no row is lost.
TEST(ResultsWorkbook, RowsPastASheetGoOnToTheNextSheets)
{
    ScratchFolder folder;
    std::filesystem::create_directories(folder.path());
    const auto path = folder.path() / "results.xlsx";
    {
        // The limit of 3 counts the rows under the header: 8 rows give sheets of 3, 3 and 2. The
        // failing row, the fifth, falls on the second sheet.
        ResultsWorkbook workbook(path.string(), "Результаты", {{"name", ""}, {"n", "0.00"}}, {3});
        for (int i = 1; i <= 8; ++i)
            workbook.addRow({SheetCell::ofText("K-" + std::to_string(i)), SheetCell::ofNumber(i)}, i == 5);
        workbook.save();
        EXPECT_EQ(workbook.sheetNames(),
                  (std::vector<std::string>{"Результаты", "Результаты (2)", "Результаты (3)"}));
    }
    EXPECT_EQ(sheetLines(readWholeSheet(path.string(), "Результаты")),
              (std::vector<std::string>{"name|n", "K-1|#1", "K-2|#2", "K-3|#3"}));
    EXPECT_EQ(sheetLines(readWholeSheet(path.string(), "Результаты (2)")),
              (std::vector<std::string>{"name|n", "K-4|#4", "K-5|#5", "K-6|#6"}));
    EXPECT_EQ(sheetLines(readWholeSheet(path.string(), "Результаты (3)")),
              (std::vector<std::string>{"name|n", "K-7|#7", "K-8|#8"}));
    const std::string second = zipEntry(path, "xl/worksheets/sheet2.xml");
    EXPECT_NE(second.find(R"(state="frozen")"), std::string::npos) << second;
    // The filter counts the rows of its own sheet: the header and K-4 to K-6 end at row 4.
    EXPECT_NE(second.find(R"(<autoFilter ref="A1:B4")"), std::string::npos) << second;

    // A long name is cut so that the sheet's name stays within Excel's 31 characters.
    const std::string longName = "Результаты проверки всплытия 12";
    // With one row to a sheet, the second row is enough to start a second sheet.
    ResultsWorkbook workbook(path.string(), longName, {{"name", ""}}, {1});
    for (int i = 0; i < 2; ++i)
        workbook.addRow({SheetCell::ofText("K")}, false);
    workbook.save();
    EXPECT_EQ(workbook.sheetNames().back(), "Результаты проверки всплыти (2)");
}

// At Excel's own limit: 1 048 575 rows under the header, the rest on the
// next sheet.
TEST(ResultsWorkbook, ASheetHoldsWhatExcelHoldsAndTheRestGoesOn)
{
    ScratchFolder folder;
    std::filesystem::create_directories(folder.path());
    const auto path = folder.path() / "results.xlsx";
    // Five more than the 1,048,575 rows that fit under a header, so the second sheet must hold
    // exactly the numbers from 1048576 to 1048580.
    constexpr long kRows = 1'048'580;
    {
        ResultsWorkbook workbook(path.string(), "Результаты", {{"n", ""}});
        // One row is used again for every call, with only its number changed, which saves building
        // a new vector a million times.
        std::vector<SheetCell> row{SheetCell::ofNumber(0)};
        for (long i = 1; i <= kRows; ++i) {
            row[0].number = static_cast<double>(i);
            workbook.addRow(row, false);
        }
        workbook.save();
        EXPECT_EQ(workbook.sheetNames(), (std::vector<std::string>{"Результаты", "Результаты (2)"}));
    }
    // The first sheet's extent from the start of its part, the second sheet whole.
    const std::string first = zipEntryStart(path, "xl/worksheets/sheet1.xml");
    // The header and 1,048,575 rows fill the first sheet to row 1048576, the last one a sheet has.
    EXPECT_NE(first.find(R"(<dimension ref="A1:A1048576"/>)"), std::string::npos) << first;
    EXPECT_EQ(sheetLines(readWholeSheet(path.string(), "Результаты (2)")),
              (std::vector<std::string>{"n", "#1048576", "#1048577", "#1048578", "#1048579",
                                              "#1048580"}));
}

// What the workbook library would print on standard error is the program's
// message, naming the file, and nothing is printed.
TEST(ResultsWorkbook, SaysTheLibrarysErrorsItselfAndPrintsNothing)
{
    ScratchFolder folder;
    std::filesystem::create_directories(folder.path());
    const auto path = folder.path() / "results.xlsx";
    // Runs `write` and gives back the message of its SpreadsheetError. A write that succeeds gives
    // "written", so a refusal that does not come shows up in the comparison as a readable
    // difference.
    const auto refusal = [&](const std::function<void()>& write) {
        ::testing::internal::CaptureStderr();
        std::string message = "written";
        try {
            write();
        } catch (const SpreadsheetError& e) {
            message = e.what();
        }
        // Reading the captured text also ends the capture, so this stands after the handler, where
        // both a refused and a successful write pass.
        EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
        return message;
    };
    EXPECT_EQ(refusal([&] { writeResultsWorkbook(path.string(), "a/b", {{"n", ""}}, {}, {}); }),
              "не удалось записать файл «" + path.string() +
                  "»: в имени листа есть знак, недопустимый в Excel: [ ] : * ? / \\");
#ifndef _WIN32
    // A disk that fills up: no file of the process may grow past 64 KB (the
    // system says EFBIG, as it says ENOSPC on a full disk).
    rlimit saved{};
    ::getrlimit(RLIMIT_FSIZE, &saved);
    // Going over the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write fails with EFBIG instead and the library can report it.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. An ordinary process cannot raise its hard limit again, so
    // lowering that one would leave the limit on for all the tests that follow.
    rlimit limit = saved;
    limit.rlim_cur = 64 * 1024;
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // The message is kept and checked only after the limit and the signal handler are back, so a
    // failing check cannot leave them changed for the rest of the process.
    const std::string message = refusal([&] {
        ResultsWorkbook workbook(path.string(), "Лист1", {{"name", ""}, {"n", ""}});
        // Enough rows for the file to grow well past 64 KB; a small workbook would fit and be
        // written without an error.
        for (int i = 0; i < 20'000; ++i)
            workbook.addRow({SheetCell::ofText("K-" + std::to_string(i)), SheetCell::ofNumber(i)}, false);
        workbook.save();
    });
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    // rfind with position 0 looks only at the start, so this checks that the message begins with
    // the text.
    EXPECT_EQ(message.rfind("не удалось записать файл «" + path.string() + "»: не удалось записать ", 0), 0u)
        << message;
    EXPECT_NE(message.find(": файл слишком большой"), std::string::npos) << message;
    // What was written before the failure must not stay under the workbook's name, where it could
    // be taken for a finished one.
    EXPECT_FALSE(std::filesystem::exists(path));
#endif
}

TEST(SheetReader, ReadsWhatLibreOfficeCalcWrites)
{
    if (!testing_support::officeInstalled())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    ScratchFolder folder;
    std::filesystem::create_directories(folder.path());
    const auto csv = folder.path() / "wells.csv";
    // Numbers typed with a comma become numbers; a point, with Russian
    // settings, keeps the text as typed.
    writeBytes(csv, "name;H0;D\nK-1;1,5;0,1\n;;\nК-2;2.5;текст\n");
    const auto xlsx = testing_support::convertWithOffice(csv, "xlsx", "xlsx", folder.path(),
                                                         testing_support::kRussianCsvImport);
    // An ASSERT, because without the converted file there is nothing to read below.
    ASSERT_TRUE(std::filesystem::exists(xlsx));

    const WholeSheet sheet = readWholeSheet(xlsx.string());
    const std::vector<std::string> lines = sheetLines(sheet);
    // The line of bare separators in the CSV still counts as a row, so К-2 is the fourth line.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "name|H0|D");
    EXPECT_EQ(lines[1], "K-1|#1.5|#0.10000000000000001");
    // The first letter is Cyrillic and takes two bytes, so "К-2|" is 5 bytes long. The search from
    // byte 5 therefore finds the second "|", and the line is cut after its second cell. There is
    // no "#" before 2.5: it stayed a text.
    EXPECT_EQ(lines[3].substr(0, lines[3].find('|', 5)), "К-2|2.5");
}

// One file that must be refused. `make` creates it at the given path, or leaves the path empty for
// the missing file; `message` is looked for inside the error's text, so it may stop before the end
// of the sentence.
struct BadWorkbook {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* label;
    std::function<void(const std::filesystem::path&)> make;
    // The sheet to ask for; the cases that do not depend on a certain sheet leave it empty.
    std::string sheetName;
    std::string message;  // with "%s" standing for the file's path
};

// The sheet's data with `cells` in its first row.
std::string firstRow(const std::string& cells)
{
    // With empty `cells` the row is valid and has nothing in it, which suits the cases where the
    // fault lies in the shared strings.
    return "<sheetData><row r=\"1\">" + cells + "</row></sheetData>";
}

// Shared strings of `count` items of `characters` letters each.
std::string longSharedStrings(size_t count, size_t characters)
{
    // The two numbers reach two different limits: 1 item of 32,768 letters is one letter too long,
    // while 2100 items of 32,000 are each short enough but make 67,200,000 letters, more than 64
    // MB (67,108,864).
    const std::string item = "<si><t>" + std::string(characters, 'a') + "</t></si>";
    std::string xml = "<sst>";
    for (size_t i = 0; i < count; ++i)
        xml += item;
    return xml + "</sst>";
}

// Sets the "encrypted" flag of the entry `name` in the zip file, as a zip
// program protecting it with a password (ZipCrypto) does, in its local
// header and in the central directory.
void markEncrypted(const std::filesystem::path& path, const std::string& name)
{
    std::string bytes = readBytes(path);
    // Zip fields are little-endian. The bytes go through unsigned char because a plain char may be
    // signed, and a byte from 0x80 up would then set all the higher bits of the result.
    const auto u16 = [&](size_t at) {
        return static_cast<size_t>(static_cast<unsigned char>(bytes[at])) |
               static_cast<size_t>(static_cast<unsigned char>(bytes[at + 1])) << 8;
    };
    // Goes through every byte instead of following the offsets in the directory. 46 is the length
    // of the fixed part of a central header, the longer of the two, so all the fields read below
    // lie within the string.
    for (size_t at = 0; at + 46 < bytes.size(); ++at) {
        const bool local = bytes.compare(at, 4, "PK\x03\x04") == 0;
        const bool central = bytes.compare(at, 4, "PK\x01\x02") == 0;
        // In a local header the name begins at byte 30, its length is at 26 and the flags are at
        // 6; in a central one they are at 46, 28 and 8. Comparing the length as well keeps a
        // longer name that begins with the same characters from matching.
        if (local && bytes.compare(at + 30, name.size(), name) == 0 && u16(at + 26) == name.size())
            bytes[at + 6] = static_cast<char>(bytes[at + 6] | 1);
        if (central && bytes.compare(at + 46, name.size(), name) == 0 && u16(at + 28) == name.size())
            bytes[at + 8] = static_cast<char>(bytes[at + 8] | 1);
    }
    writeBytes(path, bytes);
}

#ifndef _WIN32
// The memory cap is a POSIX resource limit of a forked child; the Windows
// build reads the same workbooks in the other tests.

// True when a child process whose address space is capped at `cap` bytes
// reads the `rows` rows of the workbook at `path`; false when it reads
// another number, fails with an error or runs out of memory.
bool readsRowsWithin(const std::filesystem::path& path, long rows, size_t cap)
{
    // The cap is set in a child process because it holds for a whole process and, with its hard
    // limit lowered too, could not be lifted again for the other tests.
    const pid_t child = ::fork();
    if (child == 0) {
        const rlimit limit{cap, cap};
        ::setrlimit(RLIMIT_AS, &limit);
        // Running out of memory throws std::bad_alloc, which the handler below also catches: exit
        // code 2. A wrong number of rows gives 1. _exit keeps the child from flushing the parent's
        // copied buffers or running its exit handlers, and from going on with the tests.
        try {
            SheetReader reader(path.string());
            long read = 0;
            for (SheetRow row; reader.next(row);)
                ++read;
            ::_exit(read == rows ? 0 : 1);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "%s\n", e.what());
        }
        ::_exit(2);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal has not exited normally and counts as a failure, whatever its
    // status holds.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Workbooks that take gigabytes read whole, each cell kept, read under a cap
// of 256 MB: 20,000 rows each.
TEST(SheetReader, ReadsRowByRowInBoundedMemory)
{
    ScratchFolder folder;
    std::filesystem::create_directories(folder.path());
    std::string farCells = "<sheetData>";
    std::string longTexts = "<sheetData>";
    for (int row = 1; row <= 20000; ++row) {
        const std::string number = std::to_string(row);
        // One cell in the last column makes the reader fill in 16,383 empty ones before it. All
        // the rows kept together would be 20,000 * 16,384, about 328 million cells.
        farCells += "<row r=\"" + number + "\"><c r=\"XFD" + number + "\"><v>1</v></c></row>";
        // All the rows point at the same string. A copy kept for each would take 20,000 * 32,767
        // letters, about 655 MB, although the file holds the string once.
        longTexts += "<row r=\"" + number + "\"><c r=\"A" + number + "\" t=\"s\"><v>0</v></c></row>";
    }
    const auto far = folder.path() / "far.xlsx";
    writeHandMadeWorkbook(far, farCells + "</sheetData>");
    const auto shared = folder.path() / "shared.xlsx";
    writeHandMadeWorkbook(shared, longTexts + "</sheetData>", "<sheetData/>", longSharedStrings(1, 32767));

    // 268,435,456 bytes of address space, which the program's code, libraries and stack use as
    // well as the rows read.
    constexpr size_t kCap = 256u << 20;
    EXPECT_TRUE(readsRowsWithin(far, 20000, kCap)) << "each row with one cell in column XFD";
    EXPECT_TRUE(readsRowsWithin(shared, 20000, kCap)) << "each cell one shared string of 32,767 letters";
}
#endif

class UnreadableWorkbook : public ::testing::TestWithParam<BadWorkbook> {};

TEST_P(UnreadableWorkbook, SaysWhatIsWrongAndNamesTheFile)
{
    ScratchFolder folder;
    std::filesystem::create_directories(folder.path());
    const auto path = folder.path() / "wells.xlsx";
    GetParam().make(path);
    std::string expected = GetParam().message;
    // Puts the path in place of the one "%s". Each message must contain it: without it find()
    // gives npos and replace() throws std::out_of_range.
    expected.replace(expected.find("%s"), 2, path.string());
    try {
        // Reads the sheet to its end, because some of the faults lie in the rows and show up only
        // when those are reached.
        readWholeSheet(path.string(), GetParam().sheetName);
        FAIL() << "read without an error";
    } catch (const SpreadsheetError& e) {
        EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
    }
}

// Only the first sheet gets a row; the second, «Второй», is left empty, and the "empty_sheet" case
// relies on that. Some cases below take this file and then damage it.
void writeGoodWorkbook(const std::filesystem::path& path)
{
    writeHandMadeWorkbook(path, R"(<sheetData><row r="1"><c r="A1" t="s"><v>0</v></c></row></sheetData>)");
}

TEST(SheetReader, NamesTheSheetsInTheirOrder)
{
    ScratchFolder folder;
    std::filesystem::create_directories(folder.path());
    const auto good = folder.path() / "good.xlsx";
    writeGoodWorkbook(good);
    EXPECT_EQ(workbookSheetNames(good.string()), (std::vector<std::string>{"Скважины", "Второй"}));
    const auto text = folder.path() / "text.xlsx";
    writeBytes(text, "name;H0\n");
    // A file that is not a workbook must throw; an empty list of names would look like a workbook
    // without sheets.
    EXPECT_THROW(workbookSheetNames(text.string()), SpreadsheetError);
}

// Each entry runs as a test of its own, named by its label through the function at the end. The
// first matching explanation matters: a file with several faults has to be refused with the one
// its entry names.
INSTANTIATE_TEST_SUITE_P(
    Files, UnreadableWorkbook,
    ::testing::Values(
        BadWorkbook{"text", [](const auto& p) { writeBytes(p, "name;H0\nK-1;1,5\n"); }, "",
                    "файл «%s» не является книгой Excel (.xlsx)"},
        BadWorkbook{"empty", [](const auto& p) { writeBytes(p, ""); }, "",
                    "файл «%s» не является книгой Excel (.xlsx)"},
        BadWorkbook{"zip_of_other_things", [](const auto& p) { writeZip(p, {{"a.txt", "a"}}); }, "",
                    "файл «%s» не является книгой Excel (.xlsx)"},
        BadWorkbook{"ods",
                    [](const auto& p) {
                        // This is a zip too, but its entries are those of OpenDocument, so the
                        // answer has to name that format, unlike the answer for a zip of other
                        // things.
                        writeZip(p, {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                                     {"content.xml", "<office:document-content/>"}});
                    },
                    "", "файл «%s» - таблица OpenDocument (.ods)"},
        BadWorkbook{"password",
                    [](const auto& p) {
                        // Not a zip at all, yet it must be told apart from the plain text above
                        // and reported as protected. The 8 bytes and 504 zeros make 512.
                        writeBytes(p, std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) +
                                          std::string(504, '\0'));
                    },
                    "", "книга «%s» защищена паролем"},
        BadWorkbook{"truncated",
                    [](const auto& p) {
                        // A zip keeps its central directory at the end, so the first half has lost
                        // it, though it still begins as a zip file does. Hence the answer
                        // "damaged", not "not a workbook".
                        writeGoodWorkbook(p);
                        const std::string bytes = readBytes(p);
                        writeBytes(p, bytes.substr(0, bytes.size() / 2));
                    },
                    "", "книга «%s» повреждена или записана не полностью (архив не читается)"},
        BadWorkbook{"bad_xml",
                    [](const auto& p) { writeHandMadeWorkbook(p, "<sheetData><row></sheetData>"); },
                    "", "книга «%s» повреждена или записана не полностью (лист «Скважины», строка 1: закрывающий тег не совпадает с открывающим "
                        "(часть «xl/worksheets/sheet1.xml», строка 1)); откройте её в Excel и сохраните заново"},
        BadWorkbook{"bad_cell_reference",
                    [](const auto& p) {
                        // The fault is in the row's number; the reference of the cell inside it is
                        // correct.
                        writeHandMadeWorkbook(p, R"(<sheetData><row r="x"><c r="A1"><v>1</v></c></row></sheetData>)");
                    },
                    "", "книга «%s» повреждена или записана не полностью (лист «Скважины», номер строки «x»)"},
        BadWorkbook{"missing_sheet", writeGoodWorkbook, "Лист3",
                    "в книге «%s» нет листа «Лист3»; листы книги: «Скважины», «Второй»"},
        BadWorkbook{"empty_sheet", writeGoodWorkbook, "Второй", "лист «Второй» книги «%s» пуст"},
        BadWorkbook{"missing_file", [](const auto&) {}, "", "не удалось открыть «%s»"},
        BadWorkbook{"zip_crypto",
                    [](const auto& p) {
                        // Only the flag is set and the data stay as they were, so the reader has
                        // to go by the flag and ask for the password to be removed, not call the
                        // book damaged.
                        writeGoodWorkbook(p);
                        markEncrypted(p, "xl/workbook.xml");
                    },
                    "", "книга «%s» защищена паролем: снимите пароль и сохраните её как книгу Excel (.xlsx)"},
        BadWorkbook{"shared_string_out_of_range",
                    [](const auto& p) { writeHandMadeWorkbook(p, firstRow(R"(<c r="C1" t="s"><v>5</v></c>)")); },
                    "", "книга «%s» повреждена или записана не полностью (лист «Скважины», ячейка C1: "
                        "ссылка на общую строку 5, а общих строк в книге 2)"},
        BadWorkbook{"not_a_number",
                    [](const auto& p) { writeHandMadeWorkbook(p, firstRow(R"(<c r="B1"><v>1,5</v></c>)")); },
                    "", "книга «%s» повреждена или записана не полностью (лист «Скважины», ячейка B1: не число «1,5»)"},
        // The limits: each refused with the workbook, the sheet and the limit.
        BadWorkbook{"cell_text_too_long",
                    [](const auto& p) {
                        // One letter more than the 32,767 a cell may hold.
                        writeHandMadeWorkbook(p, firstRow(R"(<c r="D1" t="inlineStr"><is><t>)" +
                                                          std::string(32768, 'a') + "</t></is></c>"));
                    },
                    "", "книга «%s», лист «Скважины» не прочитана: ячейка D1 длиннее 32 767 знаков — "
                        "больше, чем вмещает ячейка Excel"},
        BadWorkbook{"huge_number",
                    [](const auto& p) {
                        // 1,048,576 digits, refused for their length with the same message as a
                        // long text, so the limit must hold for a cell's raw value whatever its
                        // type.
                        writeHandMadeWorkbook(p, firstRow("<c r=\"A1\"><v>" + std::string(1 << 20, '9') + "</v></c>"));
                    },
                    "", "книга «%s», лист «Скважины» не прочитана: ячейка A1 длиннее 32 767 знаков"},
        BadWorkbook{"shared_string_too_long",
                    [](const auto& p) { writeHandMadeWorkbook(p, firstRow(""), "<sheetData/>", longSharedStrings(1, 32768)); },
                    "", "книга «%s», лист «Скважины» не прочитана: общая строка 0 длиннее 32 767 знаков"},
        BadWorkbook{"shared_strings_too_many",
                    [](const auto& p) { writeHandMadeWorkbook(p, firstRow(""), "<sheetData/>", longSharedStrings(2100, 32000)); },
                    "", "книга «%s», лист «Скважины» не прочитана: общие строки книги занимают больше 64 МБ"},
        BadWorkbook{"nested_too_deep",
                    [](const auto& p) {
                        // The 300 elements are never closed, but the limit of 256 levels is passed
                        // before the end of the file is reached, so the depth is what gets
                        // reported.
                        std::string nested;
                        for (int i = 0; i < 300; ++i)
                            nested += "<x>";
                        writeHandMadeWorkbook(p, "<sheetData>" + nested);
                    },
                    "", "книга «%s», лист «Скважины» не прочитана: элементы XML вложены глубже 256 уровней"},
        BadWorkbook{"billion_laughs",
                    [](const auto& p) {
                        // Each entity is ten copies of the one before it: "ha" is 2 bytes, so l9
                        // would unfold to 2 * 10^9 bytes from less than a kilobyte of XML. The
                        // parser must stop while unfolding, not after it.
                        std::string doctype = R"(<!DOCTYPE worksheet [<!ENTITY l0 "ha">)";
                        for (int i = 1; i <= 9; ++i) {
                            doctype += "<!ENTITY l" + std::to_string(i) + " \"";
                            for (int k = 0; k < 10; ++k)
                                doctype += "&l" + std::to_string(i - 1) + ";";
                            doctype += "\">";
                        }
                        // The zip holds this part alone: the error comes while it is being parsed,
                        // before any sheet is needed.
                        writeZip(p, {{"xl/workbook.xml", doctype + "]><workbook>&l9;</workbook>"}});
                    },
                    "", "книга «%s» повреждена или записана не полностью (часть «xl/workbook.xml»: "
                        "раскрытие сущностей превышает допустимый объем"},
        BadWorkbook{"markup_too_long",
                    [](const auto& p) {
                        // One tag of more than 2 MB. The length is in an attribute and not in the
                        // cell's text, so the limit on a cell's characters does not catch it and
                        // the limit on a single XML element has to.
                        writeHandMadeWorkbook(p, firstRow("<c r=\"A1\" x=\"" + std::string(2 << 20, 'a') + "\"/>"));
                    },
                    "", "книга «%s», лист «Скважины» не прочитана: часть «xl/worksheets/sheet1.xml»: "
                        "элемент XML длиннее 1 МБ"},
        BadWorkbook{"column_past_xfd",
                    [](const auto& p) { writeHandMadeWorkbook(p, firstRow(R"(<c r="XFE1"><v>1</v></c>)")); },
                    "", "книга «%s», лист «Скважины» не прочитана: ячейка XFE1 за пределами листа: "
                        "в листе Excel не больше 16 384 столбцов (до XFD)"},
        BadWorkbook{"row_past_the_last",
                    [](const auto& p) { writeHandMadeWorkbook(p, R"(<sheetData><row r="1048577"><c><v>1</v></c></row></sheetData>)"); },
                    "", "книга «%s», лист «Скважины» не прочитана: строка 1048577 за пределами листа: "
                        "в листе Excel не больше 1 048 576 строк"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace spreadsheet
