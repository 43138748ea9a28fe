/*
 * Reads LandXML networks and SWMM models through openTable and checks the wells that come out.
 * recordsOf shows the records as the importer gives them, while checkedFile sends them on through
 * checkTable and CsvResultWriter; those result lines are compared with the ones checkedTable gets
 * from a typed table of the same levels, so no computed result is written out here. A fault in one
 * well stays an error of its own record, while a file that cannot be used throws TableError, whose
 * message is compared too. A source's notice is read only after its last record. Files not among
 * the fixtures are written to a ScratchFolder first.
 */
#include "welltable/CsvRecordReader.h"
#include "welltable/LandXmlRecords.h"
#include "welltable/OutputBuffer.h"
#include "welltable/ResultWriters.h"
#include "welltable/TableCheck.h"
#include "welltable/TableFiles.h"

#include "tests/support/MemoryFiles.h"
#include "tests/support/ScratchFolder.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

using namespace welltable;

namespace {

// The macro comes from the build and must expand to a string: the fixtures' folder without a slash
// at its end, since each use adds one.
const std::string kFixtures = FLOTATION_NETWORK_FIXTURES;

// A line end at the very end of the text adds no empty line. A line break within a quoted field
// would split its row in two, so this suits only results without one.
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
    // The inner block ends the lives of writer and output before the captured text is read; read
    // inside it, the text could lack what output still holds.
    testfiles::CapturedOutput captured;
    {
        OutputBuffer output(captured.stream());
        CsvResultWriter writer(output);
        checkTable(source, {&writer}, {}, {}, groundwater);
    }
    std::vector<std::string> result = lines(captured.text());
    // Needs the header to be there: erasing from an empty vector is undefined behaviour.
    result.erase(result.begin());
    return result;
}

// The same check for a typed table, the yardstick for the imported files. The stream must stay
// open until checked() has read the last row.
std::vector<std::string> checkedTable(const std::string& table)
{
    std::FILE* in = testfiles::inputFrom(table);
    CsvRecordReader reader(in);
    std::vector<std::string> result = checked(reader);
    std::fclose(in);
    return result;
}

// The groundwater is a level in the units of the elevations, written with a decimal comma; left
// empty, none is given.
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
        // The separator is left out only while the line is still empty, so empty fields after the
        // name show as ;; but a record must have a non-empty first field to keep its columns in
        // place.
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
    // The typed depths are the file's elevations taken from the ground, with groundwater at 99,5.
    // КК-1: H = 102,30 - 99,10 = 3,20 and H0 = 102,30 - 99,5 = 2,80. КК-2: 101,95 - 98,90 = 3,05
    // and 101,95 - 99,5 = 2,45. ДК-1: 100,00 - 98,40 = 1,60 and 100,00 - 99,5 = 0,50.
    const std::vector<std::string> typed = checkedTable("name;diameter;H;H0\n"
                                                        "КК-1;1000;3,20;2,80\n"
                                                        "КК-2;630;3,05;2,45\n"
                                                        "ДК-1;800;1,60;0,50\n");
    ASSERT_EQ(imported.size(), 6u);
    EXPECT_EQ(imported[0], typed[0]);
    EXPECT_EQ(imported[1], typed[1]);
    // Wells that cannot be checked keep their place in the file's order, so ДК-1, third in the
    // typed table, comes sixth here.
    EXPECT_EQ(imported[5], typed[2]);
    // A well in error keeps its name, has its result columns empty and ends with the message,
    // which starts with the structure's line in the XML.
    EXPECT_EQ(imported[2], "КК-3;;;;;;;;;;строка 25: диаметр 1500 мм не из каталога (630, 800, 1000 "
                           "мм): введите массы и размеры колодца");
    EXPECT_EQ(imported[3], "КК-4;;;;;;;;;;строка 28: прямоугольный колодец (RectStruct): проверяются "
                           "только круглые колодцы");
    EXPECT_EQ(imported[4], "КК-5;;;;;;;;;;строка 31: структура «КК-5», elevRim: значение «10l.00» не "
                           "является числом");

    // The source inside checkedFile is gone by now, so the file is opened again and read to its
    // end for the counts. The six wells include the three in error; the two structures without a
    // well body are counted apart.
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
    // 102,2604 and 99,06 are 335.5 and 325 feet of 0.3048 m. The US survey foot would give
    // 102,2606 for the first, so four decimals are enough to tell which foot was used.
    EXPECT_EQ(imperial[1], "MH-1;SS;1000;102,2604;99,06;");
    // 48 × 25.4 = 1219.2 mm. The message stands twice: in the note column, and after " | " as the
    // record's error with its line in front.
    EXPECT_EQ(imperial[2], "MH-2;SS;произвольный;102,2604;99,06;диаметр 1219,2 мм не из каталога "
                           "(630, 800, 1000 мм): введите массы и размеры колодца | строка 8: диаметр "
                           "1219,2 мм не из каталога (630, 800, 1000 мм): введите массы и размеры "
                           "колодца");
}

// The fixture is a bare file name; the test puts the folder before it.
struct NetworkFileCase {
    const char* fixture;
    std::vector<std::string> records;  // after the header
    std::string notice;
};

class NetworkFile : public ::testing::TestWithParam<NetworkFileCase> {};

// What CAD programs, Russian Windows and damaged files write: every
// structure is a well or counted as skipped.
TEST_P(NetworkFile, ReadsEveryWell)
{
    const std::string path = kFixtures + "/" + GetParam().fixture;
    std::vector<std::string> records = recordsOf(path);
    // Guards the erase below, which needs the header to exist.
    ASSERT_FALSE(records.empty());
    records.erase(records.begin());
    EXPECT_EQ(records, GetParam().records);

    // recordsOf does not hand out its source, so the notice comes from a second reading, which
    // must also run to the end.
    const std::unique_ptr<RecordSource> source = openTable(path);
    for (TableRecord record; source->next(record);) {
    }
    EXPECT_EQ(source->notice(), GetParam().notice);
}

// In model_broken_line.inp the levels 31,18104 and 30,20568 are 102.3 and 99.1 feet of 0.3048 m,
// whereas model_mac.inp gives 102,30 and 99,10 in metres. The junction with the broken bytes has
// no elevations but is still one of the two wells in the notice.
INSTANTIATE_TEST_SUITE_P(
    LandXmlImport, NetworkFile,
    ::testing::Values(
        // Feet, though Units stands after the networks: H = 10 ft = 3,048 m.
        NetworkFileCase{"units_after_networks.xml", {"MH-1;SS;1000;102,2604;99,2124;"}, "сетей: 1, колодцев: 1"},
        // A network inside Structs, and a structure inside a structure.
        NetworkFileCase{"nested_networks.xml",
                        {"К-1;К1;1000;102,00;99,00;", "К-2;К1 вложенная;800;101,00;99,00;",
                         "К-3;К1;630;100,50;99,00;", "К-4;К1;1000;100,00;98,00;"},
                        "сетей: 2, колодцев: 4, пропущено структур без тела колодца: 1"},
        NetworkFileCase{"cp1251_network.xml", {"КК-1;Сеть К1;800;102,30;99,10;"}, "сетей: 1, колодцев: 1"},
        // A UTF-8 model spoilt in a line: that junction is an error, its
        // broken bytes never handed on.
        NetworkFileCase{"model_broken_line.inp",
                        {"К-1;630;31,18104;30,20568;в модели нет диаметра колодца: принят 630 мм",
                         "\uFFFD-2;630;;;в модели нет диаметра колодца: принят 630 мм; текст строки "
                         "не в кодировке UTF-8, в которой записан файл | строка 3: текст строки не в "
                         "кодировке UTF-8, в которой записан файл"},
                        "сетей: 1, колодцев: 2"},
        // Section names with blanks and small letters, lines ended by a CR.
        NetworkFileCase{"model_mac.inp",
                        {"J1;630;102,30;99,10;в модели нет диаметра колодца: принят 630 мм"},
                        "сетей: 1, колодцев: 1"}));

// A network file from which no well is read is refused, naming what was
// expected, never read as a line of no wells.
TEST(NetworkImport, AFileWithoutWellsIsRefused)
{
    testsupport::ScratchFolder scratch;
    // An ofstream does not create folders, so without this the files below would not be written.
    std::filesystem::create_directories(scratch.path());
    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // when its path is returned. Binary mode keeps line-end bytes in the noise from being
    // translated.
    const auto written = [&](const std::string& name, const std::string& bytes) {
        const std::string path = (scratch.path() / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    };
    std::string noise;
    // A fixed seed gives the same bytes on each run. That matters here: the expected message says
    // that the file holds no section in brackets, which other noise might happen to contain.
    std::mt19937 random(32);
    while (noise.size() < 3000)
        noise += static_cast<char>(random() % 256);
    const std::string misspelt = kFixtures + "/model_misspelt.inp";
    const std::string noisy = written("noise.inp", noise);
    const std::string empty = written("empty.xml", "<LandXML><PipeNetworks/></LandXML>");
    // The messages quote the path, which for the scratch files is known only at run time, so they
    // are put together here.
    const std::pair<std::string, std::string> cases[] = {
        {misspelt, "в модели SWMM «" + misspelt + "» не найдено ни одного колодца: ожидаются узлы в разделе "
                   "[JUNCTIONS] (разделы файла: «[TITLE]», «[OPTIONS]», «[JUNCTION]»)"},
        {noisy, "в модели SWMM «" + noisy + "» не найдено ни одного колодца: ожидаются узлы в разделе "
                "[JUNCTIONS] (разделов [...] в файле нет)"},
        {empty, "в файле LandXML «" + empty + "» не найдено ни одного колодца: ожидаются структуры "
                "PipeNetworks/PipeNetwork/Structs/Struct (сетей: 0, колодцев: 0)"},
    };
    // The refusal may come on opening or at any later record; recordsOf covers both. ADD_FAILURE
    // does not stop the test, so the remaining files are still tried.
    for (const auto& [path, message] : cases) {
        try {
            recordsOf(path);
            ADD_FAILURE() << path << ": read";
        } catch (const TableError& e) {
            EXPECT_EQ(std::string(e.what()), message);
        }
    }
}

// The message holds only the reason and the position; the test puts the file's name and the fixed
// opening before it.
struct BadXmlCase {
    const char* title;
    std::string document;
    const char* message;
};

std::string repeated(const std::string& text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

class BadXml : public ::testing::TestWithParam<BadXmlCase> {};

TEST_P(BadXml, IsRefusedNamingWhereAndWhy)
{
    const BadXmlCase& p = GetParam();
    testsupport::ScratchFolder scratch;
    std::filesystem::create_directories(scratch.path());
    const std::string path = (scratch.path() / "line.xml").string();
    std::ofstream(path) << p.document;
    try {
        // Goes through the whole check, so the refusal has to pass out of checkTable as the same
        // TableError with its message unchanged.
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
        BadXmlCase{"nested past the bound", std::string("<LandXML>") + repeated("<a>", 300),
                   "элементы XML вложены глубже 256 уровней (строка 1, столбец 778)"},
        BadXmlCase{"a tag past the bound", "<LandXML a=\"" + std::string(2 << 20, 'x') + "\"/>",
                   "элемент XML длиннее 1 МБ (строка 1)"},
        BadXmlCase{"an encoding it does not know",
                   "<?xml version=\"1.0\" encoding=\"koi8-r\"?>\n<LandXML/>",
                   "кодировка «koi8-r» не поддерживается: ожидается UTF-8, UTF-16 или windows-1251 "
                   "(строка 1, столбец 31)"},
        BadXmlCase{"a unit it does not know",
                   "<LandXML><Units><Metric linearUnit=\"kilometer\"/></Units></LandXML>",
                   "единица «kilometer» (linearUnit) не поддерживается: ожидается meter, "
                   "millimeter, centimeter, foot, USSurveyFoot или inch (строка 1, столбец 49)"}));

#ifndef _WIN32
// The memory cap is a POSIX resource limit of a forked child; the Windows
// build reads the same files in the other tests.

// True when a child process whose address space is capped at `cap` bytes
// reads the network file at `path` as expected: `wells` wells, or refused
// with a message holding `refusal`.
bool readsWithin(const std::string& path, size_t cap, long wells, const std::string& refusal = {})
{
    // The limit is set in a child because the process could not raise a lowered hard limit again,
    // and the tests that follow would run under it.
    const pid_t child = ::fork();
    if (child == 0) {
        // Sets the soft and the hard limit alike. The child starts with a copy of this process's
        // address space, and that counts towards the cap too.
        const rlimit limit{cap, cap};
        ::setrlimit(RLIMIT_AS, &limit);
        // The child leaves through _exit, so it neither returns into the test runner nor flushes
        // output buffers copied from the parent. Code 0 means the expected outcome, 1 another
        // count or message, and 2 another exception, such as bad_alloc when the cap is reached.
        try {
            const std::unique_ptr<RecordSource> source = openTable(path);
            long records = 0;
            // Records include the header, hence wells + 1. A file that should have been refused
            // but is read to its end also gives 1.
            for (TableRecord record; source->next(record);)
                ++records;
            ::_exit(refusal.empty() && records == wells + 1 ? 0 : 1);
        } catch (const TableError& e) {
            ::_exit(!refusal.empty() && std::string(e.what()).find(refusal) != std::string::npos ? 0 : 1);
        } catch (const std::exception&) {
            ::_exit(2);
        }
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child killed by a signal has no exit code, so a crash under the cap counts as a failure as
    // well.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Files that took gigabytes, read under a cap of 256 MB: four million
// nested elements and an attribute of 150 MB are refused naming the bound
// they pass, and a network of 100,000 structures is read whole.
TEST(LandXmlImport, ReadsInBoundedMemory)
{
    testsupport::ScratchFolder scratch;
    std::filesystem::create_directories(scratch.path());
    const std::string deep = (scratch.path() / "deep.xml").string();
    const std::string wide = (scratch.path() / "wide.xml").string();
    const std::string large = (scratch.path() / "large.xml").string();
    {
        // Each block closes its file before the children read it. The tags are all matched, so the
        // depth is the only reason to refuse this file of about 28 MB.
        std::ofstream out(deep, std::ios::binary);
        out << "<LandXML>";
        for (int i = 0; i < 4'000'000; ++i)
            out << "<a>";
        for (int i = 0; i < 4'000'000; ++i)
            out << "</a>";
        out << "</LandXML>";
    }
    {
        std::ofstream out(wide, std::ios::binary);
        out << "<LandXML><PipeNetworks><PipeNetwork name=\"";
        // Writing one megabyte 150 times keeps this process small; a single string of 150 MB could
        // stay in the address space that the children copy and count against their cap.
        const std::string letters(1 << 20, 'a');
        for (int i = 0; i < 150; ++i)
            out << letters;
        out << "\"/></PipeNetworks></LandXML>";
    }
    {
        std::ofstream out(large, std::ios::binary);
        out << "<LandXML><PipeNetworks><PipeNetwork name=\"К1\"><Structs>\n";
        for (int i = 0; i < 100'000; ++i)
            out << "<Struct name=\"К-" << i << "\" elevRim=\"102.30\" elevSump=\"99.10\">"
                << "<CircStruct diameter=\"1000\"/></Struct>\n";
        out << "</Structs></PipeNetwork></PipeNetworks></LandXML>\n";
    }
    // 256 × 2^20 = 268,435,456 bytes for the child's whole address space, code and libraries
    // included, not just for what the reader allocates.
    constexpr size_t kCap = 256u << 20;
    EXPECT_TRUE(readsWithin(deep, kCap, 0, "элементы XML вложены глубже 256 уровней"));
    EXPECT_TRUE(readsWithin(wide, kCap, 0, "элемент XML длиннее 1 МБ"));
    EXPECT_TRUE(readsWithin(large, kCap, 100'000));
}
#endif

// A model saved in windows-1251 with litres per second: metres, Cyrillic
// names, H = MaxDepth; outfalls and storage units are no wells.
TEST(SwmmImport, JunctionsCheckAsATableOfTheSameLevels)
{
    const std::string path = kFixtures + "/model_si.inp";
    const std::vector<std::string> records = recordsOf(path);
    // The header and three junctions; an outfall or storage unit taken for a well would raise the
    // count.
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0], "Имя;Диаметр;Отметка земли;Отметка дна;Примечание");
    EXPECT_EQ(records[1], "К-1;630;102,30;99,10;в модели нет диаметра колодца: принят 630 мм");
    // Compares the part before the error only; the error repeats the note with its line and is
    // checked in the results below.
    EXPECT_EQ(records[3].substr(0, records[3].find(" | ")),
              "К-3;630;;98,00;в модели нет диаметра колодца: принят 630 мм; узел «К-3»: глубина "
              "MaxDepth 0 — SWMM берет тогда глубину по трубам, а файл ее не называет; укажите "
              "отметку земли или H колодца");

    const std::vector<std::string> imported = checkedFile(path, "100,6");
    // With groundwater at 100,6, К-1 has H = 102,30 - 99,10 = 3,20 and H0 = 102,30 - 100,6 = 1,70.
    // For К-2 the typed 2,6 and 0,4 mean ground at 101,0 and a bottom at 98,4.
    const std::vector<std::string> typed = checkedTable("name;H;H0\nК-1;3,20;1,70\nК-2;2,6;0,4\n");
    ASSERT_EQ(imported.size(), 3u);
    EXPECT_EQ(imported[0], typed[0]);
    EXPECT_EQ(imported[1], typed[1]);
    // rfind from position 0 finds the text only at the very start, so this tests the prefix. The
    // message contains semicolons, which is why the writer puts it in quotes here and not in the
    // LandXML rows.
    EXPECT_EQ(imported[2].rfind("К-3;;;;;;;;;;\"строка 15: узел «К-3»: глубина MaxDepth 0", 0), 0u);

    // Feet with the US flow units: 325 + 10,5 ft.
    EXPECT_EQ(recordsOf(kFixtures + "/model_feet.inp")[1],
              "J1;630;102,2604;99,06;в модели нет диаметра колодца: принят 630 мм");
}

}  // namespace
