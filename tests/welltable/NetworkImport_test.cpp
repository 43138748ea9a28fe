#include "welltable/CsvRecordReader.h"
#include "welltable/LandXmlRecords.h"
#include "welltable/OutputBuffer.h"
#include "welltable/ResultWriters.h"
#include "welltable/TableCheck.h"
#include "welltable/TableFiles.h"

#include "tests/support/MemoryFiles.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace welltable;

namespace {

const std::string kFixtures = FLOTATION_NETWORK_FIXTURES;

std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> result;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        result.push_back(line);
    return result;
}

// The result lines (after the header) of checking `source`.
std::vector<std::string> checked(RecordSource& source, const std::string& groundwater = {})
{
    testfiles::CapturedOutput captured;
    {
        OutputBuffer output(captured.stream());
        CsvResultWriter writer(output);
        checkTable(source, {&writer}, {}, {}, groundwater);
    }
    std::vector<std::string> result = lines(captured.text());
    result.erase(result.begin());
    return result;
}

std::vector<std::string> checkedTable(const std::string& table)
{
    std::FILE* in = testfiles::inputFrom(table);
    CsvRecordReader reader(in);
    std::vector<std::string> result = checked(reader);
    std::fclose(in);
    return result;
}

std::vector<std::string> checkedFile(const std::string& path, const std::string& groundwater = {})
{
    const std::unique_ptr<RecordSource> source = openTable(path);
    return checked(*source, groundwater);
}

// Every record of a file, header first, its fields joined by ";" and a
// record's error after " | ".
std::vector<std::string> recordsOf(const std::string& path)
{
    const std::unique_ptr<RecordSource> source = openTable(path);
    std::vector<std::string> result;
    for (TableRecord record; source->next(record);) {
        std::string line;
        for (const std::string& field : record.fields)
            line += (line.empty() ? "" : ";") + field;
        if (record.error)
            line += " | " + *record.error;
        result.push_back(line);
    }
    return result;
}

// A CAD export: two networks, a well without a sump, a null structure, a
// connection, a diameter and a shape outside the catalogue, a bad number.
TEST(LandXmlImport, WellsCheckAsATableOfTheSameLevels)
{
    const std::string path = kFixtures + "/civil_network.xml";
    const std::vector<std::string> imported = checkedFile(path, "99,5");
    const std::vector<std::string> typed = checkedTable("name;diameter;H;H0\n"
                                                        "КК-1;1000;3,20;2,80\n"
                                                        "КК-2;630;3,05;2,45\n"
                                                        "ДК-1;800;1,60;0,50\n");
    ASSERT_EQ(imported.size(), 6u);
    EXPECT_EQ(imported[0], typed[0]);
    EXPECT_EQ(imported[1], typed[1]);
    EXPECT_EQ(imported[5], typed[2]);
    EXPECT_EQ(imported[2], "КК-3;;;;;;;;;;строка 25: диаметр 1500 мм не из каталога (630, 800, 1000 "
                           "мм): введите массы и размеры колодца");
    EXPECT_EQ(imported[3], "КК-4;;;;;;;;;;строка 28: прямоугольный колодец (RectStruct): проверяются "
                           "только круглые колодцы");
    EXPECT_EQ(imported[4], "КК-5;;;;;;;;;;строка 31: структура «КК-5», elevRim: значение «10l.00» не "
                           "является числом");

    const std::unique_ptr<RecordSource> source = openTable(path);
    for (TableRecord record; source->next(record);) {
    }
    EXPECT_EQ(source->notice(), "сетей: 2, колодцев: 6, пропущено структур без тела колодца: 2");
}

TEST(LandXmlImport, RowsKeepTheNetworkTheElevationsAndTheNotes)
{
    const std::vector<std::string> records = recordsOf(kFixtures + "/civil_network.xml");
    ASSERT_EQ(records.size(), 7u);
    EXPECT_EQ(records[0], "Имя;Сеть;Диаметр;Отметка земли;Отметка дна;Примечание");
    EXPECT_EQ(records[1], "КК-1;К1 уличная;1000;102,30;99,10;");
    EXPECT_EQ(records[2], "КК-2;К1 уличная;630;101,95;98,90;отметки дна (elevSump) нет: принят "
                          "нижний лоток труб (Invert)");
    EXPECT_EQ(records[6], "ДК-1;К2 дворовая;800;100,00;98,40;");

    // Feet for the elevations (the US survey foot for the rest), inches for
    // the diameter: 39.37 in is the 1000 mm well, 48 in none of the catalogue.
    const std::vector<std::string> imperial = recordsOf(kFixtures + "/imperial_network.xml");
    ASSERT_EQ(imperial.size(), 3u);
    EXPECT_EQ(imperial[1], "MH-1;SS;1000;102,2604;99,06;");
    EXPECT_EQ(imperial[2], "MH-2;SS;произвольный;102,2604;99,06;диаметр 1219,2 мм не из каталога "
                           "(630, 800, 1000 мм): введите массы и размеры колодца | строка 8: диаметр "
                           "1219,2 мм не из каталога (630, 800, 1000 мм): введите массы и размеры "
                           "колодца");
}

struct BadXmlCase {
    const char* title;
    const char* document;
    const char* message;
};

class BadXml : public ::testing::TestWithParam<BadXmlCase> {};

TEST_P(BadXml, IsRefusedNamingWhereAndWhy)
{
    const BadXmlCase& p = GetParam();
    testsupport::ScratchFolder scratch;
    std::filesystem::create_directories(scratch.path());
    const std::string path = (scratch.path() / "line.xml").string();
    std::ofstream(path) << p.document;
    try {
        checkedFile(path);
        ADD_FAILURE() << p.title << ": read";
    } catch (const TableError& e) {
        EXPECT_EQ(std::string(e.what()), "файл LandXML «" + path + "» не читается: " + p.message)
            << p.title;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Files, BadXml,
    ::testing::Values(
        BadXmlCase{"not well-formed",
                   "<LandXML>\n<PipeNetworks>\n  <PipeNetwork name=\"a\">\n</PipeNetworks>",
                   "закрывающий тег не совпадает с открывающим (строка 4, столбец 3)"},
        BadXmlCase{"amplified entities",
                   "<?xml version=\"1.0\"?>\n<!DOCTYPE LandXML [\n <!ENTITY a \"aaaaaaaaaa\">\n"
                   " <!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n]>\n<LandXML>&b;</LandXML>",
                   "объявление сущности (<!ENTITY>) не принимается (строка 3, столбец 13)"},
        BadXmlCase{"an external entity",
                   "<?xml version=\"1.0\"?>\n<!DOCTYPE LandXML [<!ENTITY x SYSTEM "
                   "\"file:///etc/passwd\">]>\n<LandXML>&x;</LandXML>",
                   "объявление сущности (<!ENTITY>) не принимается (строка 2, столбец 58)"},
        BadXmlCase{"a unit it does not know",
                   "<LandXML><Units><Metric linearUnit=\"kilometer\"/></Units></LandXML>",
                   "единица «kilometer» (linearUnit) не поддерживается: ожидается meter, "
                   "millimeter, centimeter, foot, USSurveyFoot или inch (строка 1, столбец 49)"}));

// A model saved in windows-1251 with litres per second: metres, Cyrillic
// names, H = MaxDepth; outfalls and storage units are no wells.
TEST(SwmmImport, JunctionsCheckAsATableOfTheSameLevels)
{
    const std::string path = kFixtures + "/model_si.inp";
    const std::vector<std::string> records = recordsOf(path);
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0], "Имя;Диаметр;Отметка земли;Отметка дна;Примечание");
    EXPECT_EQ(records[1], "К-1;630;102,30;99,10;в модели нет диаметра колодца: принят 630 мм");
    EXPECT_EQ(records[3].substr(0, records[3].find(" | ")),
              "К-3;630;;98,00;в модели нет диаметра колодца: принят 630 мм; узел «К-3»: глубина "
              "MaxDepth 0 — SWMM берет тогда глубину по трубам, а файл ее не называет; укажите "
              "отметку земли или H колодца");

    const std::vector<std::string> imported = checkedFile(path, "100,6");
    const std::vector<std::string> typed = checkedTable("name;H;H0\nК-1;3,20;1,70\nК-2;2,6;0,4\n");
    ASSERT_EQ(imported.size(), 3u);
    EXPECT_EQ(imported[0], typed[0]);
    EXPECT_EQ(imported[1], typed[1]);
    EXPECT_EQ(imported[2].rfind("К-3;;;;;;;;;;\"строка 15: узел «К-3»: глубина MaxDepth 0", 0), 0u);

    // Feet with the US flow units: 325 + 10,5 ft.
    EXPECT_EQ(recordsOf(kFixtures + "/model_feet.inp")[1],
              "J1;630;102,2604;99,06;в модели нет диаметра колодца: принят 630 мм");
}

}  // namespace
