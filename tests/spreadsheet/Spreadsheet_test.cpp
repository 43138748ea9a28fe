// Workbooks read back: the ones our results writer makes, ones made here
// part by part (every kind of cell a workbook may hold), ones LibreOffice
// Calc writes (skipped where soffice is not installed), and every kind of
// file that is not a readable workbook.
#include "spreadsheet/ResultsWorkbook.h"
#include "spreadsheet/SheetReader.h"
#include "tests/support/WholeSheet.h"
#include "tests/support/ScratchFolder.h"
#include "tests/support/OfficeConversion.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <gtest/gtest.h>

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

void writeBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string readBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A zip file of the given entries, as a workbook's container is.
void writeZip(const std::filesystem::path& path,
              const std::vector<std::pair<std::string, std::string>>& entries)
{
    zipFile zip = zipOpen64(path.string().c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const auto& [name, text] : entries) {
        ASSERT_EQ(zipOpenNewFileInZip(zip, name.c_str(), nullptr, nullptr, 0, nullptr, 0, nullptr,
                                      Z_DEFLATED, Z_DEFAULT_COMPRESSION),
                  ZIP_OK);
        zipWriteInFileInZip(zip, text.data(), static_cast<unsigned>(text.size()));
        zipCloseFileInZip(zip);
    }
    zipClose(zip, nullptr);
}

// A workbook of two sheets, "Скважины" and "Второй", made part by part.
void writeHandMadeWorkbook(const std::filesystem::path& path, const std::string& firstSheetData,
                           const std::string& secondSheetData = "<sheetData/>")
{
    const std::string ns = R"( xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main")"
                           R"( xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships")";
    writeZip(path,
             {{"[Content_Types].xml", "<Types/>"},
              {"xl/workbook.xml", "<workbook" + ns +
                                      R"(><sheets><sheet name="Скважины" sheetId="1" r:id="rId1"/>)"
                                      R"(<sheet name="Второй" sheetId="2" r:id="rId2"/></sheets></workbook>)"},
              {"xl/_rels/workbook.xml.rels",
               R"(<Relationships><Relationship Id="rId1" Target="worksheets/sheet1.xml"/>)"
               R"(<Relationship Id="rId2" Target="/xl/worksheets/sheet2.xml"/></Relationships>)"},
              {"xl/sharedStrings.xml",
               R"(<sst uniqueCount="2"><si><t>H0</t></si>)"
               R"(<si><r><t>лес</t></r><r><t>ок</t></r><rPh><t>ЧТЕНИЕ</t></rPh></si></sst>)"},
              {"xl/worksheets/sheet1.xml", "<worksheet" + ns + ">" + firstSheetData + "</worksheet>"},
              {"xl/worksheets/sheet2.xml", "<worksheet" + ns + ">" + secondSheetData + "</worksheet>"}});
}

std::string cellText(const SheetCell& cell)
{
    switch (cell.kind) {
    case Kind::Empty:
        return "(пусто)";
    case Kind::Number: {
        char text[32];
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
    std::vector<std::string> lines;
    for (const auto& row : sheet.rows) {
        std::string line;
        for (size_t i = 0; i < row.size(); ++i)
            line += (i ? "|" : "") + cellText(row[i]);
        lines.push_back(line);
    }
    return lines;
}

TEST(SheetReader, ReadsEveryKindOfCellWithTheGapsBetweenThem)
{
    ScratchFolder folder;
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
    EXPECT_EQ(sheetLines(first),
              (std::vector<std::string>{"H0|(пусто)|лесок", "", "#1.5|1,25|ИСТИНА|ЛОЖЬ",
                                        "(пусто)|#3|а|(пусто)|#DIV/0!|(пусто)|#-0.0025000000000000001"}));

    const WholeSheet second = readWholeSheet(path.string(), "Второй");
    EXPECT_EQ(sheetLines(second), (std::vector<std::string>{"", "(пусто)|#7"}));
}

TEST(ResultsWorkbook, ReadsBackWhatItWrote)
{
    ScratchFolder folder;
    std::filesystem::create_directories(folder.path());
    const auto path = folder.path() / "results.xlsx";
    writeBytes(path, "old");
    const std::vector<ResultsColumn> columns{{"name", ""}, {"n", "0.00"}, {"error", ""}};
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
    unzFile zip = unzOpen64(path.string().c_str());
    std::string text;
    if (zip && unzLocateFile(zip, name.c_str(), 1) == UNZ_OK && unzOpenCurrentFile(zip) == UNZ_OK) {
        char buffer[4096];
        for (int read; (read = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<size_t>(read));
        unzCloseCurrentFile(zip);
    }
    if (zip)
        unzClose(zip);
    return text;
}

// The style index of the cell at `reference` in a sheet's XML.
std::string cellStyle(const std::string& sheetXml, const std::string& reference)
{
    const size_t cell = sheetXml.find("<c r=\"" + reference + "\"");
    const size_t style = sheetXml.find(" s=\"", cell);
    if (cell == std::string::npos || style == std::string::npos || style > sheetXml.find('>', cell))
        return {};
    return sheetXml.substr(style + 4, sheetXml.find('"', style + 4) - style - 4);
}

TEST(ResultsWorkbook, FreezesTheHeaderFiltersTheTableAndFillsFailingRows)
{
    ScratchFolder folder;
    std::filesystem::create_directories(folder.path());
    const auto path = folder.path() / "results.xlsx";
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
    EXPECT_NE(sheet.find(R"(<autoFilter ref="A1:C4")"), std::string::npos) << sheet;
    EXPECT_NE(styles.find(R"(formatCode="0.00")"), std::string::npos) << styles;
    EXPECT_NE(styles.find(R"(formatCode="0.000")"), std::string::npos) << styles;
    EXPECT_NE(styles.find(R"(rgb="FFFFC7CE")"), std::string::npos) << styles;
    // The failing row in styles of its own, across the table, its empty cell too.
    EXPECT_EQ(cellStyle(sheet, "B2"), cellStyle(sheet, "B4"));
    for (const char* column : {"A", "B", "C"})
        EXPECT_NE(cellStyle(sheet, std::string(column) + "3"), cellStyle(sheet, std::string(column) + "2"))
            << column;
    EXPECT_NE(cellStyle(sheet, "B2"), cellStyle(sheet, "C2"));
}

TEST(ResultsWorkbook, LeavesNothingBehindWhenTheFolderIsMissing)
{
    ScratchFolder folder;
    const auto path = folder.path() / "missing" / "results.xlsx";
    try {
        writeResultsWorkbook(path.string(), "Лист1", {{"name", ""}}, {}, {});
        FAIL() << "no error";
    } catch (const SpreadsheetError& e) {
        EXPECT_NE(std::string(e.what()).find("не удалось записать файл «" + path.string() + "»"),
                  std::string::npos)
            << e.what();
    }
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
    ASSERT_TRUE(std::filesystem::exists(xlsx));

    const WholeSheet sheet = readWholeSheet(xlsx.string());
    const std::vector<std::string> lines = sheetLines(sheet);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], "name|H0|D");
    EXPECT_EQ(lines[1], "K-1|#1.5|#0.10000000000000001");
    EXPECT_EQ(lines[3].substr(0, lines[3].find('|', 5)), "К-2|2.5");
}

struct BadWorkbook {
    const char* label;
    std::function<void(const std::filesystem::path&)> make;
    std::string sheetName;
    std::string message;  // with "%s" standing for the file's path
};

class UnreadableWorkbook : public ::testing::TestWithParam<BadWorkbook> {};

TEST_P(UnreadableWorkbook, SaysWhatIsWrongAndNamesTheFile)
{
    ScratchFolder folder;
    std::filesystem::create_directories(folder.path());
    const auto path = folder.path() / "wells.xlsx";
    GetParam().make(path);
    std::string expected = GetParam().message;
    expected.replace(expected.find("%s"), 2, path.string());
    try {
        readWholeSheet(path.string(), GetParam().sheetName);
        FAIL() << "read without an error";
    } catch (const SpreadsheetError& e) {
        EXPECT_NE(std::string(e.what()).find(expected), std::string::npos) << e.what();
    }
}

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
    EXPECT_THROW(workbookSheetNames(text.string()), SpreadsheetError);
}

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
                        writeZip(p, {{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                                     {"content.xml", "<office:document-content/>"}});
                    },
                    "", "файл «%s» - таблица OpenDocument (.ods)"},
        BadWorkbook{"password",
                    [](const auto& p) {
                        writeBytes(p, std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) +
                                          std::string(504, '\0'));
                    },
                    "", "книга «%s» защищена паролем"},
        BadWorkbook{"truncated",
                    [](const auto& p) {
                        writeGoodWorkbook(p);
                        const std::string bytes = readBytes(p);
                        writeBytes(p, bytes.substr(0, bytes.size() / 2));
                    },
                    "", "книга «%s» повреждена или записана не полностью (архив не читается)"},
        BadWorkbook{"bad_xml",
                    [](const auto& p) { writeHandMadeWorkbook(p, "<sheetData><row></sheetData>"); },
                    "", "книга «%s» повреждена или записана не полностью (лист «Скважины», строка 1: mismatched tag "
                        "(часть «xl/worksheets/sheet1.xml», строка 1)); откройте её в Excel и сохраните заново"},
        BadWorkbook{"bad_cell_reference",
                    [](const auto& p) {
                        writeHandMadeWorkbook(p, R"(<sheetData><row r="x"><c r="A1"><v>1</v></c></row></sheetData>)");
                    },
                    "", "книга «%s» повреждена или записана не полностью (лист «Скважины», номер строки «x»)"},
        BadWorkbook{"missing_sheet", writeGoodWorkbook, "Лист3",
                    "в книге «%s» нет листа «Лист3»; листы книги: «Скважины», «Второй»"},
        BadWorkbook{"empty_sheet", writeGoodWorkbook, "Второй", "лист «Второй» книги «%s» пуст"},
        BadWorkbook{"missing_file", [](const auto&) {}, "", "не удалось открыть «%s»"}),
    [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace spreadsheet
