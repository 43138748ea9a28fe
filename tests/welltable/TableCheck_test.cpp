/*
 * Pushes small semicolon-separated tables through the batch check and compares the output texts
 * with fixed expectations or with the output of an equivalent table. The path runs from the table
 * text through an in-memory input stream, the record reader and checkTable to a CSV or JSON
 * writer, with a design-analysing sink in between when the design answers are asked for. The
 * captured output then comes back split into lines, next to the row and error counts. Bad rows
 * show up as output lines and in the error count, while a bad header throws HeaderError and yields
 * no result. Expected texts use decimal commas, except for the raw JSON numbers and the "1.5" in
 * the sign.
 */
#include "welltable/TableCheck.h"
#include "welltable/ColumnLayout.h"
#include "welltable/CsvRecordReader.h"
#include "welltable/TableTemplate.h"
#include "welltable/DesignRows.h"
#include "welltable/OutputBuffer.h"
#include "welltable/ResultWriters.h"

#include "text/Quoted.h"

#include "tests/support/MemoryFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

using namespace welltable;

namespace {

// For CSV the header has already been checked and removed, so lines[0] is the first data row. JSON
// output has no header, so nothing is removed there and the index means the same in both formats.
struct BatchRun {
    std::vector<std::string> lines;  // output lines after the header
    TableSummary summary;
};

// Each call builds its own streams, reader and writer, so two runs can be compared without sharing
// state. A HeaderError from checkTable passes straight through to the caller, which the header
// tests rely on.
BatchRun run(const std::string& input, bool json = false, bool design = false,
             const std::string& groundwaterElevation = {})
{
    std::FILE* in = testfiles::inputFrom(input);
    testfiles::CapturedOutput captured;
    std::FILE* out = captured.stream();
    // Declared outside the block below so that the summary outlives the reader and the writers.
    // The block destroys them in reverse order, sinks first and buffer last, before the input
    // stream is closed and the captured text is read.
    BatchRun result;
    {
        OutputBuffer output(out);
        CsvRecordReader reader(in);
        std::unique_ptr<RowSink> writer;
        if (json)
            writer = std::make_unique<JsonLinesWriter>(output, design);
        else
            writer = std::make_unique<CsvResultWriter>(output, design);
        // Built in either mode, but rows reach it only when design is set. It wraps the chosen
        // writer, so the same CSV or JSON writer produces the final lines; the writer must
        // therefore be declared earlier and outlive it.
        DesignAnalysingSink designSink(*writer, 2400);
        result.summary = checkTable(reader, {design ? &designSink : writer.get()}, {}, {},
                                    groundwaterElevation);
    }
    std::fclose(in);
    std::istringstream text(captured.text());
    // getline yields no extra empty line for the final line break, so the number of lines equals
    // the number of records. A blank line inside the output would still count as one.
    for (std::string line; std::getline(text, line);)
        result.lines.push_back(line);
    // The header is compared on each CSV run, so the individual tests need not repeat it. Output
    // without a single line skips the comparison, which is why tests assert the number of lines
    // before indexing.
    if (!json && !result.lines.empty()) {
        // EXPECT rather than ASSERT: the fatal form returns without a value and does not compile
        // in a function that returns BatchRun. The header has eleven plain columns, with the
        // verdict tenth and the error eleventh; the three design columns follow the error.
        EXPECT_EQ(result.lines.front(),
                  std::string("name;waterZone;N;G_k;G_gr;F;T;n;sign;verdict;error") +
                      (design ? ";m_dop_required;m_dop_concrete;H0_critical" : ""));
        result.lines.erase(result.lines.begin());
    }
    return result;
}

// Runs a CSV table of one header and one row. The count check is not fatal here, so the
// empty-string fallback keeps front() from being called on an empty vector when no line came out.
std::string runOne(const std::string& header, const std::string& row)
{
    const BatchRun r = run(header + "\n" + row + "\n");
    EXPECT_EQ(r.lines.size(), 1u);
    return r.lines.empty() ? "" : r.lines.front();
}

TEST(BatchChecker, ComputesRowsAsTheWindowDoes)
{
    // There is no H column, so the rows take the default height. D alone has an extra mass, E is
    // dry, and F repeats A after both of them to show that nothing carries over from one row to
    // the next.
    const BatchRun r = run(
        "name;diameter;H0;m_dop\n"
        "A;;1,5;\n"
        "B;800;1,5;\n"
        "C;630;0,35;\n"
        "D;;1,5;100\n"
        "E;;2;\n"
        "F;;1,5;\n");
    EXPECT_EQ(r.summary.rows, 6);
    EXPECT_EQ(r.summary.errors, 0) << "a well the water does not reach is no error";
    ASSERT_EQ(r.lines.size(), 6u);
    EXPECT_EQ(r.lines[4], "E;;;;;;;;;вода ниже дна колодца — всплытия нет;");
    // substr(1) drops the one-byte name "A" and leaves the results, which must be identical for F.
    // Such a cut works only for one-byte names.
    EXPECT_EQ(r.lines[5], "F" + r.lines[0].substr(1));
    EXPECT_EQ(r.lines[0], "A;3;3;0,621;0,709;1,559;8,150;35,74;> 1.5;выполняется;");
    // The uplift F = 3,252 is less than G_k + G_gr = 0,955 + 2,572 = 3,527. Dividing T = 12,104 by
    // the difference of about -0,275 gives the negative n. The sign column therefore says "< 1.5"
    // although the check is passed, and the verdict has to state the reason.
    EXPECT_EQ(r.lines[1],
              "B;3;2;0,955;2,572;3,252;12,104;-44,03;< 1.5;выполняется, так как (Gk+Ggr)>F;");
    EXPECT_EQ(r.lines[2].substr(0, 4), "C;2;");
    // The extra 100 kg raises G_k from row A's 0,621 to 1,601, that is by 0,980. Only the start of
    // the line is compared, since the mass is what this row is about.
    EXPECT_EQ(r.lines[3].substr(0, 12), "D;3;3;1,601;");
}

TEST(BatchChecker, FreeEntryTakesTheColumnsAsTyped)
{
    const std::string header =
        "soil;gamma;phi;phi0;phi_gw;phi0_gw;gamma_gw;diameter;m_kin;m_kol;m_kon;h_kin;h_kol;"
        "h_kon;h_tel;D;d;H;H0";
    // The typed soil and well values must give the same numbers as row A of the test above, which
    // leaves both soil and diameter to the defaults. A difference here means that typed values and
    // table values take different paths through the calculation.
    EXPECT_EQ(runOne("name;" + header,
                     "X;произвольный;18;40;22;25;20;12;произвольный;33,9;9,5;1;0,5;0,5;0,08;0,3;"
                     "0,63;0,5;2;1,5"),
              "X;3;3;0,621;0,709;1,559;8,150;35,74;> 1.5;выполняется;");
}

struct RowErrorCase {
    const char* title;
    const char* header;
    const char* row;
    const char* error;
};

class RowErrors : public ::testing::TestWithParam<RowErrorCase> {};

TEST_P(RowErrors, LeaveTheNumbersEmptyAndGiveTheMessage)
{
    const RowErrorCase& p = GetParam();
    const BatchRun r = run(std::string(p.header) + "\n" + p.row + "\n");
    ASSERT_EQ(r.lines.size(), 1u) << p.title;
    // Ten separators after the name leave the nine columns from waterZone to verdict empty and put
    // the message into the eleventh, the error column. Comparing the whole line also proves that
    // no partial numbers are printed.
    EXPECT_EQ(r.lines[0], std::string("a;;;;;;;;;;") + p.error) << p.title;
    EXPECT_EQ(r.summary.errors, 1) << p.title;
}

// An H0 column that is present but empty is an error, whereas an empty soil or diameter falls back
// to its default. With H = -1 and H0 = 5, or with both at 0, the level is not above the bottom,
// yet the height must be refused before the dry-well rule can apply. Values that the program's own
// tables supply may not be typed as well, even if they would agree.
INSTANTIATE_TEST_SUITE_P(
    Rows, RowErrors,
    ::testing::Values(
        RowErrorCase{"water above the ground", "name;H0", "a;-0,5",
                     "строка 2: Уровень грунтовых вод выше поверхности земли (H0 < 0): затопленный "
                     "колодец "
                     "этой методикой не рассчитывается"},
        RowErrorCase{"empty H0 is a conversion error", "name;H0", "a;",
                     "строка 2: H0: пустое значение не является числом"},
        RowErrorCase{"empty free soil value", "name;soil;gamma", "a;произвольный;18",
                     "строка 2: Параметры грунта, ϕ — значение не задано"},
        RowErrorCase{"a negative height is no dry well", "name;H;H0", "a;-1;5",
                     "строка 2: Высота колодца H: значение должно быть больше нуля (-1)"},
        RowErrorCase{"a height of zero is no dry well", "name;H;H0", "a;0;0",
                     "строка 2: Высота колодца H: значение должно быть больше нуля (0)"},
        RowErrorCase{"a thousands separator is never a number", "name;H", "a;2.500,5",
                     "строка 2: H: значение «2.500,5» не является числом"},
        RowErrorCase{"zero ring height", "name;diameter;m_kin;m_kol;m_kon;h_kin;h_kol;h_kon;h_tel;D;d",
                     "a;произвольный;33,9;9,5;1;0,5;0;0,08;0,3;0,63;0,5",
                     "строка 2: Деление на ноль"},
        RowErrorCase{"a sand value given", "name;gamma", "a;18",
                     "строка 2: столбец «gamma» должен быть пустым: для грунта «песок» значения "
                     "берутся из таблицы программы"},
        RowErrorCase{"a catalogue value given", "name;diameter;D", "a;800;0,9",
                     "строка 2: столбец «D» должен быть пустым: для колодца 800 мм значения "
                     "берутся из таблицы программы"},
        RowErrorCase{"unknown soil", "name;soil", "a;глина",
                     "строка 2: столбец «soil»: «глина» — ожидается «песок» или «произвольный»"},
        RowErrorCase{"unknown diameter", "name;diameter", "a;700",
                     "строка 2: столбец «diameter»: «700» — ожидается «630», «800», «1000» или "
                     "«произвольный»"},
        RowErrorCase{"too many fields", "name;H0", "a;1,5;x",
                     "строка 2: полей 3, а в заголовке столбцов 2"}));

struct BadValueCase {
    const char* header;
    const char* row;
    const char* column;
    const char* error;
};

class BadValues : public ::testing::TestWithParam<BadValueCase> {};

// The text that does not convert is traced to its column; when several do
// not, the one the calculation reads first is named, as the window would.
TEST_P(BadValues, NameTheLineAndTheColumn)
{
    const BadValueCase& p = GetParam();
    const std::string input = std::string(p.header) + "\n\n" + p.row + "\n";
    const BatchRun csv = run(input);
    ASSERT_EQ(csv.lines.size(), 1u);
    EXPECT_EQ(csv.lines[0], std::string("a;;;;;;;;;;") + p.error);
    // The same input runs a second time as JSON because the CSV has no field for the column at
    // fault.
    const BatchRun json = run(input, true);
    ASSERT_EQ(json.lines.size(), 1u);
    EXPECT_NE(json.lines[0].find(std::string("\"column\":\"") + p.column + "\","), std::string::npos)
        << json.lines[0];
}

// Rows used with this header must give twelve fields in exactly this order.
constexpr const char* kFreeWell = "name;H0;diameter;m_kin;m_kol;m_kon;h_kin;h_kol;h_kon;h_tel;D;d";
constexpr const char* kFreeSoil = "name;H0;soil;gamma;phi;phi0;phi_gw;phi0_gw;gamma_gw";

// Where two values are bad, the cases fix which one is reported. In the first free well both m_kin
// ("x") and D ("y") fail, and D is named although it stands later in the table: the order of the
// calculation decides, not the order of the columns. The next case leaves only m_kin bad, so that
// column is named.
INSTANTIATE_TEST_SUITE_P(
    Values, BadValues,
    ::testing::Values(
        BadValueCase{"name;H0;H", "a;4O;x", "H0", "строка 3: H0: значение «4O» не является числом"},
        BadValueCase{"name;H0;H", "a;1,5;", "H", "строка 3: H: пустое значение не является числом"},
        BadValueCase{kFreeWell, "a;1,5;произвольный;x;9,5;1;0,5;0,5;0,08;0,3;y;0,5", "D",
                     "строка 3: D: значение «y» не является числом"},
        BadValueCase{kFreeWell, "a;1,5;произвольный;x;9,5;1;0,5;0,5;0,08;0,3;0,63;0,5", "m_kin",
                     "строка 3: m_kin: значение «x» не является числом"},
        BadValueCase{kFreeSoil, "a;1,5;произвольный;18;40;22;25;20;1 2", "gamma_gw",
                     "строка 3: gamma_gw: значение «1 2» не является числом"},
        BadValueCase{"name;H0;m_dop", "a;1,5;сто", "m_dop",
                     "строка 3: m_dop: значение «сто» не является числом"},
        // A value left empty is named by its input, as the window names it.
        BadValueCase{kFreeSoil, "a;1,5;произвольный;18;;22;25;20;12", "phi",
                     "строка 3: Параметры грунта, ϕ — значение не задано"},
        BadValueCase{kFreeWell, "a;1,5;произвольный;33,9;9,5;1;0,5;0,5;;0,3;0,63;0,5", "h_kon",
                     "строка 3: Характеристики колодца, h_кон — значение не задано"}));

TEST(BatchChecker, HeaderErrorsNameTheLineAndColumn)
{
    EXPECT_THROW(run("name;depth\n"), HeaderError);
    EXPECT_THROW(run(""), HeaderError);
    // The message is checked as well as the type, which EXPECT_THROW cannot do, hence the try
    // block. FAIL marks the case where nothing was thrown.
    try {
        run("H;name;H\n");
        FAIL();
    } catch (const HeaderError& e) {
        EXPECT_STREQ(e.what(), "строка 1: столбец «H» указан дважды");
    }
}

// A table saved from Excel names its columns in Russian; the same name
// twice, once in each language, is still one column given twice.
TEST(BatchChecker, RussianColumnNamesReadAsTheBatchNames)
{
    const std::string rows = "К-1;песок;800;2;0,2;40\nК-2;песок;630;3;1;\n";
    // The same rows go under both headers, so the test needs no expected numbers and fails only if
    // a Russian name is matched to a different column or to none.
    EXPECT_EQ(run("Имя;Грунт;Диаметр;Высота колодца;УГВ;Доп. масса\n" + rows).lines,
              run("name;soil;diameter;H;H0;m_dop\n" + rows).lines);
    try {
        run("H0;УГВ\n");
        FAIL();
    } catch (const HeaderError& e) {
        // The message quotes both names as they stand in the header, which lets the user find the
        // two cells. An exact repeat, as in the test above, gets a different wording.
        EXPECT_STREQ(e.what(), "строка 1: столбец «УГВ» повторяет столбец «H0»");
    }
}

TEST(BatchChecker, AStrayQuoteFailsItsRowOnly)
{
    const BatchRun r = run("name;H0\nК-1;1,5\nК-2;\"1,5\nК-3;1,5\n");
    ASSERT_EQ(r.lines.size(), 3u);
    // rfind with position 0 tests for a prefix: it returns 0 only if the line starts with this
    // text. The open quote must end with its own line; otherwise it would swallow К-3 and only two
    // records would come out.
    EXPECT_EQ(r.lines[1].rfind("К-2;;;;;;;;;;строка 3: кавычка не закрыта", 0), 0u);
    // The cut is made at the first separator, not after a fixed number of bytes, because the
    // Cyrillic letter in the name takes two bytes in UTF-8.
    EXPECT_EQ(r.lines[2], "К-3" + r.lines[0].substr(r.lines[0].find(';')));
    EXPECT_EQ(r.summary.errors, 1);
}

// The header and the row both end in a separator, so each has a third, empty field. It is dropped
// as trailing; an empty name with another name after it is refused, as the BadHeader cases show.
TEST(BatchChecker, HeaderMayEndInASeparator)
{
    EXPECT_EQ(runOne("name;H0;", "A;1,5;"), "A;3;3;0,621;0,709;1,559;8,150;35,74;> 1.5;выполняется;");
}

struct ExcelTableCase {
    const char* title;
    std::string asWritten;  // as Excel users and the program write it
    std::string asTyped;    // the same wells in the batch checker's own table
};

class ExcelTable : public ::testing::TestWithParam<ExcelTableCase> {};

TEST_P(ExcelTable, ChecksAsTheBatchTable)
{
    const BatchRun written = run(GetParam().asWritten);
    // Checked before the lines are compared: two tables that failed in the same way would have
    // equal lines and pass unnoticed.
    EXPECT_EQ(written.summary.errors, 0) << GetParam().title;
    EXPECT_EQ(written.lines, run(GetParam().asTyped).lines) << GetParam().title;
}

// Each pair differs only in spelling. Units may be Russian or Latin, with or without a space after
// the comma, and must match the unit the column is read in. Case is ignored for Cyrillic letters
// too, and no-break spaces are trimmed on both sides of a value, even when mixed with plain ones.
INSTANTIATE_TEST_SUITE_P(
    BatchChecker, ExcelTable,
    ::testing::Values(
        ExcelTableCase{"units after the names, as the summary table writes them",
                       "Колодец;Диаметр, мм;H, м;УГВ, м;m_доп, кг\nК-1;800;2;0,2;40\n",
                       "name;diameter;H;H0;m_dop\nК-1;800;2;0,2;40\n"},
        ExcelTableCase{"units of the soil and the well",
                       "name;soil;γ, кН/м³;φ, °;φ0, град;phi_gw,град.;phi0_gw, °;γ', kN/m3;diameter;"
                       "m_кин, кг;m_kol, kg;m_kon,кг;h_kin, м;h_kol, m;h_kon, м;h_tel, м;D, м;d, м\n"
                       "К-1;произвольный;18;40;22;25;20;12;произвольный;33,9;9,5;1;0,5;0,5;0,08;0,3;"
                       "0,63;0,5\n",
                       "name;soil;gamma;phi;phi0;phi_gw;phi0_gw;gamma_gw;diameter;m_kin;m_kol;m_kon;"
                       "h_kin;h_kol;h_kon;h_tel;D;d\n"
                       "К-1;произвольный;18;40;22;25;20;12;произвольный;33,9;9,5;1;0,5;0,5;0,08;0,3;"
                       "0,63;0,5\n"},
        ExcelTableCase{"empty columns past the data", "name;H0;;;\nК-1;1,5;;;\nК-2;0,5;;;\n",
                       "name;H0\nК-1;1,5\nК-2;0,5\n"},
        ExcelTableCase{"the soil and well texts in any case",
                       "name;soil;diameter;H0\nК-1;Песок;800;1,5\nК-2;ПЕСОК;1000;0,5\n",
                       "name;soil;diameter;H0\nК-1;песок;800;1,5\nК-2;песок;1000;0,5\n"},
        ExcelTableCase{"a free well in capitals",
                       std::string(kFreeWell) + "\nК-1;1,5;Произвольный;33,9;9,5;1;0,5;0,5;0,08;0,3;0,63;0,5\n",
                       std::string(kFreeWell) + "\nК-1;1,5;произвольный;33,9;9,5;1;0,5;0,5;0,08;0,3;0,63;0,5\n"},
        ExcelTableCase{"no-break spaces around the values",
                       "name;soil;diameter;H;H0;m_dop\nК-1;песок\u00A0;800\u00A0;\u00A02;1,5\u00A0;"
                       "\u00A0 40\u00A0\n",
                       "name;soil;diameter;H;H0;m_dop\nК-1;песок;800;2;1,5;40\n"}));

struct BadHeaderCase {
    const char* title;
    std::string header;
    std::string message;
};

class BadHeader : public ::testing::TestWithParam<BadHeaderCase> {};

TEST_P(BadHeader, IsRefusedSayingWhy)
{
    try {
        run(GetParam().header + "\nК-1;1,5\n");
        ADD_FAILURE() << GetParam().title << ": read";
    } catch (const HeaderError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().message) << GetParam().title;
    }
}

// A wrong unit on a numeric column names the expected one, while a unit on a text column makes the
// whole name unknown. With forty separators before m_dop the first nameless column, 3, is
// reported. The NUL case passes the length 11 because a plain C string would end after "gr"; the
// NUL is shown as U+FFFD. The very long name is cut to kExcerptCharacters letters plus an
// ellipsis, so the message stays short.
INSTANTIATE_TEST_SUITE_P(
    BatchChecker, BadHeader,
    ::testing::Values(
        BadHeaderCase{"a unit the column is not read in", "name;H, мм",
                      "строка 1: столбец «H, мм»: значения этого столбца читаются в м, а не в «мм»"},
        BadHeaderCase{"a unit of no kind", "name;m_доп, фунты",
                      "строка 1: столбец «m_доп, фунты»: значения этого столбца читаются в кг, а не в "
                      "«фунты»"},
        BadHeaderCase{"a unit for a text", "Колодец, м;H0",
                      "строка 1: неизвестный столбец «Колодец, м» (ожидаются столбцы таблицы "
                      "flotation-check --template или их русские названия)"},
        BadHeaderCase{"an empty column between names", "name;;H0",
                      "строка 1: столбец 2 без названия"},
        BadHeaderCase{"a name past empty columns the reader does not keep",
                      "name;H0" + std::string(40, ';') + "m_dop", "строка 1: столбец 3 без названия"},
        BadHeaderCase{"a NUL inside a name", std::string("name;gr\0und", 11),
                      "строка 1: неизвестный столбец «gr\uFFFDund» (ожидаются столбцы таблицы "
                      "flotation-check --template или их русские названия)"},
        BadHeaderCase{"a name of 100,000 letters", "name;" + std::string(100000, 'x'),
                      "строка 1: неизвестный столбец «" + std::string(text::kExcerptCharacters, 'x') +
                          "…» (ожидаются столбцы таблицы flotation-check --template или их русские "
                          "названия)"}));

TEST(BatchChecker, QuotesNamesThatHoldTheSeparator)
{
    // The name contains both the separator and quotes, so it must be written quoted with its inner
    // quotes doubled, exactly as it was read. The 3;3 behind it proves that the name stayed one
    // field and the row was calculated with defaults.
    EXPECT_EQ(runOne("name", "\"К-1; ул. \"\"Садовая\"\"\"").rfind("\"К-1; ул. \"\"Садовая\"\"\";3;3;", 0),
              0u);
}

// H0 ≥ H in a table: the water does not reach the well, nothing floats it.
// Not an error (the window's single check alone refuses it), and no answer
// is needed; the other rows are what they were.
TEST(BatchChecker, WaterAtOrBelowTheBottomIsNoFloatingAndNoError)
{
    const BatchRun r = run("name;soil;H;H0\nA;;2;2\nB;;2;9\nC;;2;1,5\nD;произвольный;2;9\n");
    EXPECT_EQ(r.summary.errors, 1) << "only the free soil without its values";
    ASSERT_EQ(r.lines.size(), 4u);
    EXPECT_EQ(r.lines[0], "A;;;;;;;;;вода ниже дна колодца — всплытия нет;");
    EXPECT_EQ(r.lines[1], "B;;;;;;;;;вода ниже дна колодца — всплытия нет;");
    EXPECT_EQ(r.lines[2], "C;3;3;0,621;0,709;1,559;8,150;35,74;> 1.5;выполняется;");
    EXPECT_EQ(r.lines[3], "D;;;;;;;;;;строка 5: Параметры грунта, γ — значение не задано")
        << "an empty input wins over the level, as in the window";
}

// The elevations give H and H0 as the texts a user would type: the rows
// compute exactly as the rows typing those texts.
TEST(BatchCheckerElevations, GiveTheLevelsAsTypedTexts)
{
    const BatchRun typed = run("name;H;H0\nA;3,20;1,70\nB;2;1,5\nC;2,6;2,6\n");
    // For A, H = 102,30 − 99,10 = 3,20 and H0 = 102,30 − 100,60 = 1,70. For C both differences are
    // 2,6, although the bottom is typed as 97,4 and the water as 97,40. They must come out exactly
    // equal, or the row would be calculated instead of reported as dry.
    const BatchRun elevations = run("Имя;Отметка земли;Отметка дна;Отметка УГВ\n"
                                    "A;102,30;99,10;100,60\n"
                                    "B;100;98;98,5\n"
                                    "C;100,0;97,4;97,40\n");
    EXPECT_EQ(elevations.lines, typed.lines);
    EXPECT_EQ(elevations.summary.errors, 0);
    EXPECT_EQ(elevations.lines[2], "C;;;;;;;;;вода ниже дна колодца — всплытия нет;");
}

TEST(BatchCheckerElevations, TheLineGroundwaterServesRowsWithoutTheirOwn)
{
    // Fixes the order of precedence: a row's own groundwater elevation or typed H0 wins over the
    // value given for the whole line, which fills in only where the row has neither.
    const BatchRun r = run("name;z_ground;z_bottom;z_gw;H0\n"
                           "A;102,30;99,10;;\n"    // the line's: H0 = 1,70
                           "B;102,30;99,10;101,3;\n"  // its own: H0 = 1,00
                           "C;102,30;99,10;;1,2\n",   // its typed H0
                           false, false, "100,6");
    const BatchRun typed = run("name;H;H0\nA;3,2;1,7\nB;3,2;1,0\nC;3,2;1,2\n");
    EXPECT_EQ(r.lines, typed.lines);

    EXPECT_THROW(run("name;H\nA;2\n", false, false, "100,6"), HeaderError)
        << "no ground elevations to measure the line's groundwater from";
}

INSTANTIATE_TEST_SUITE_P(
    Elevations, RowErrors,
    ::testing::Values(
        RowErrorCase{"typed H disagrees", "name;H;z_ground;z_bottom", "a;3,5;102,30;99,10",
                     "строка 2: «H» 3,5 не согласуется с отметками: «z_ground» − «z_bottom» = "
                     "102,30 − 99,10 = 3,20"},
        RowErrorCase{"typed H0 disagrees", "name;УГВ;z_ground;z_bottom;z_gw",
                     "a;1;102,30;99,10;100,80",
                     "строка 2: «УГВ» 1 не согласуется с отметками: «z_ground» − «z_gw» = "
                     "102,30 − 100,80 = 1,50"},
        RowErrorCase{"bottom above the ground", "name;z_ground;z_bottom", "a;99;99,5",
                     "строка 2: отметка дна «z_bottom» 99,5 не ниже отметки земли «z_ground» 99"},
        RowErrorCase{"ground without a bottom", "name;z_ground;z_bottom", "a;99;",
                     "строка 2: нет отметки дна «z_bottom»: H = «z_ground» − «z_bottom»"},
        RowErrorCase{"not a number", "name;Отметка люка;z_bottom", "a;1O2;99",
                     "строка 2: Отметка люка: значение «1O2» не является числом"}));

TEST(BatchChecker, JsonLinesCarryTheRecordTextsAndVerdict)
{
    // One row for each outcome: calculated, dry and refused. They differ in inputStatus (0, 2 and
    // 3) and in which parts are null.
    const BatchRun r = run("name;H0\nA;1,5\nB;9\nC;-1\n", true);
    ASSERT_EQ(r.lines.size(), 3u);
    const std::string& ok = r.lines[0];
    EXPECT_EQ(ok.rfind("{\"line\":2,\"name\":\"A\",\"error\":null,\"inputStatus\":0,\"column\":null,", 0), 0u);
    // The shortest digits that read back as the same float.
    EXPECT_NE(ok.find("\"stabilityFactor\":35.74172,"), std::string::npos);
    EXPECT_NE(ok.find("\"diameterOuter\":0.63,"), std::string::npos);
    // The texts hold the printed form with a decimal comma, whereas the fields beside them are
    // JSON numbers with a point.
    EXPECT_NE(ok.find("\"texts\":{\"unitWeight\":\"18,00\""), std::string::npos);
    EXPECT_NE(ok.find("\"verdict\":{\"sign\":\"> 1.5\",\"text\":\"выполняется\","
                      "\"reasonShown\":false}}"),
              std::string::npos);

    // A dry well has no error and keeps its inputs, such as waterLevel 9, but has no texts. Its
    // verdict is an object with words and a null sign, unlike a refused row, whose verdict is null
    // altogether.
    const std::string& dry = r.lines[1];
    EXPECT_NE(dry.find("\"error\":null,\"inputStatus\":2,\"column\":null,"), std::string::npos);
    EXPECT_NE(dry.find("\"waterLevel\":9,"), std::string::npos);
    EXPECT_NE(dry.find("\"texts\":null,\"verdict\":{\"sign\":null,"
                       "\"text\":\"вода ниже дна колодца — всплытия нет\",\"reasonShown\":false}}"),
              std::string::npos)
        << dry;

    const std::string& refused = r.lines[2];
    EXPECT_NE(refused.find("\"error\":\"строка 4: Уровень грунтовых вод выше поверхности земли"),
              std::string::npos);
    EXPECT_NE(refused.find("\"inputStatus\":3,\"column\":null,"), std::string::npos);
    EXPECT_NE(refused.find("\"texts\":null,\"verdict\":null}"), std::string::npos);
}

// A UTF-8 table spoilt in one line: that line is an error of its own, and
// its bytes never reach the output as they are.
TEST(BatchChecker, JsonStaysValidForControlCharactersAndBrokenUtf8)
{
    const BatchRun r = run("name\nК-1\n\"a\tb\\\xFF\"\n", true);
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[1].rfind("{\"line\":3,\"name\":\"a\\u0009b\\\\\xEF\xBF\xBD\","
                               "\"error\":\"строка 3: текст строки не в кодировке UTF-8, в которой "
                               "записана таблица\"",
                               0),
              0u)
        << r.lines[1];
}

TEST(BatchChecker, TemplateRowIsTheDefaultCase)
{
    // Ties the template to the checker: its header must be accepted as it stands, and its single
    // example row must give the same numbers as a row left to the defaults.
    const BatchRun r = run(templateText());
    ASSERT_EQ(r.lines.size(), 1u);
    EXPECT_EQ(r.lines[0], "Колодец 1;3;3;0,621;0,709;1,559;8,150;35,74;> 1.5;выполняется;");
}

// --design: the answers as printed, after the plain columns, which stay as
// they are; words where there is no answer.
TEST(BatchCheckerDesign, CsvAddsTheAnswersAfterThePlainColumns)
{
    // Seven fields, to fill the columns from soil to gamma_gw. Rows that use the default soil need
    // seven empty fields in their place, or H and H0 would shift.
    const std::string weakSoil = "произвольный;18;10;10;5;5;12";
    const BatchRun r = run(
        "name;soil;gamma;phi;phi0;phi_gw;phi0_gw;gamma_gw;H;H0;m_dop\n"
        "A;;;;;;;;2;1,5;\n"
        "B;" + weakSoil + ";2;0,35;\n"
        "C;" + weakSoil + ";2;0,35;200\n"
        "D;;;;;;;;6;0,2;\n"
        "E;;;;;;;;2;2;\n",
        false, true);
    ASSERT_EQ(r.lines.size(), 5u);
    EXPECT_EQ(r.lines[0],
              "A;3;3;0,621;0,709;1,559;8,150;35,74;> 1.5;выполняется;;0,0;0,0;0,005");
    EXPECT_EQ(r.lines[1].substr(r.lines[1].find(";не выполняется;")),
              ";не выполняется;;106,0;181,8;0,578");
    // B and C differ only in the 200 kg entered, so the required mass is 106,0 in both: it is a
    // total, not an addition to what was typed. The critical level does use the entered mass and
    // moves from 0,578 to 0,120.
    EXPECT_EQ(r.lines[2].substr(r.lines[2].find(";выполняется;")), ";выполняется;;106,0;181,8;0,120")
        << "the mass found replaces the one entered";
    // The last double separator encloses the empty error field, because the three answers after it
    // are never empty here. Skipping its two characters leaves just the answers.
    EXPECT_EQ(r.lines[3].substr(r.lines[3].rfind(";;") + 2),
              "0,0;0,0;при любом уровне грунтовых вод");
    EXPECT_EQ(r.lines[4], "E;;;;;;;;;вода ниже дна колодца — всплытия нет;;"
                          "не требуется;не требуется;не требуется");
}

TEST(BatchCheckerDesign, JsonCarriesTheAnswersAndTheSensitivityTable)
{
    const BatchRun r = run("name;H0\nA;1,5\nB;-1\nC;9\n", true, true);
    ASSERT_EQ(r.lines.size(), 3u);
    const std::string& ok = r.lines[0];
    // The well is 2 m high and H0 is 1,5. The upper variation stops at 1.9999999, just short of 2,
    // where the well would count as dry. There n is -4,89 because the weight exceeds the uplift,
    // so this negative value does not count as the smallest; 4,94 does.
    EXPECT_NE(ok.find(",\"design\":{\"m_dop_required\":\"0,0\",\"m_dop_concrete\":\"0,0\","
                      "\"H0_critical\":\"0,005\",\"H0_uncomputable\":[],\"m_dop_uncomputable\":[],"
                      "\"sensitivity\":[{\"parameter\":\"H0\","
                      "\"minus\":{\"value\":1,\"n\":\"4,94\",\"verdict\":\"выполняется\"},"
                      "\"plus\":{\"value\":1.9999999,\"n\":\"-4,89\","
                      "\"verdict\":\"выполняется, так как (Gk+Ggr)>F\"},\"smallest_n\":\"4,94\"},"),
              std::string::npos)
        << ok;
    // These four characters close the last sensitivity entry, the array, the design object and the
    // record, so nothing may follow the design part.
    EXPECT_EQ(ok.substr(ok.size() - 4), "}]}}");
    // The design object keeps its keys for refused and dry rows, with words for answers and empty
    // arrays, so a reader of the JSON needs no special case.
    const std::string& refused = r.lines[1];
    EXPECT_NE(refused.find("\"H0_critical\":\"нет ответа: исходные данные не приняты\","
                           "\"H0_uncomputable\":[],\"m_dop_uncomputable\":[],\"sensitivity\":[]}}"),
              std::string::npos);
    const std::string& dry = r.lines[2];
    EXPECT_NE(dry.find(",\"design\":{\"m_dop_required\":\"не требуется\","
                       "\"m_dop_concrete\":\"не требуется\",\"H0_critical\":\"не требуется\","
                       "\"H0_uncomputable\":[],\"m_dop_uncomputable\":[],\"sensitivity\":[]}}"),
              std::string::npos)
        << dry;
    // Without the design flag the key is absent altogether, not null.
    EXPECT_EQ(run("name;H0\nA;1,5\n", true).lines[0].find("design"), std::string::npos);
}

// A level or a mass where the check cannot be computed: the CSV keeps its
// words, the JSON lists where and why.
TEST(BatchCheckerDesign, NamesWhatCannotBeComputed)
{
    const std::string table =
        "name;soil;gamma;phi;phi0;phi_gw;phi0_gw;gamma_gw;diameter;m_kin;m_kol;m_kon;h_kin;h_kol;"
        "h_kon;h_tel;D;d;H;H0;m_dop\n"
        "W216;песок;;;;;;;произвольный;247,7;100,4;114,7;0,40;0,93;0,00;0,43;0,90;0,70;3,988;0;486\n"
        "M;произвольный;18;0;0;0;0;12;произвольный;33,9;9,5;1;0,5;0,5;0,08;0,3;2,33;0,5;2;0,7;\n"
        "W43;песок;;;;;;;произвольный;247,7;100,4;114,7;0,40;0,93;0,00;0,43;0,90;0,70;3,988;0,43;"
        "486\n";
    // W216 and W43 are the same well with h_kon = 0,00 and differ only in H0. The level 0,430
    // equals their h_tel, and there the check has no answer. W43 sits exactly on that level and
    // gets an error, W216 at H0 = 0 does not, yet both receive the same design answers.
    const BatchRun csv = run(table, false, true);
    ASSERT_EQ(csv.lines.size(), 3u);
    // Its own level cannot be computed, every other can: the reason, and the answers.
    EXPECT_EQ(csv.lines[2], "W43;;;;;;;;;;строка 4: не рассчитывается при H0 = 0,430 м: высота "
                            "конуса равна нулю;0,0;0,0;при любом уровне грунтовых вод");
    EXPECT_EQ(csv.lines[0].substr(csv.lines[0].rfind(";;") + 2),
              "0,0;0,0;при любом уровне грунтовых вод");
    EXPECT_NE(csv.lines[1].find(";не выполняется;;2988,2;5122,7;"), std::string::npos)
        << csv.lines[1];
    const BatchRun json = run(table, true, true);
    ASSERT_EQ(json.lines.size(), 3u);
    EXPECT_NE(json.lines[0].find("\"H0_critical\":\"при любом уровне грунтовых вод\","
                                 "\"H0_uncomputable\":[{\"from\":\"0,430\",\"to\":\"0,430\","
                                 "\"reason\":\"высота конуса равна нулю\"}],\"m_dop_uncomputable\":[]"),
              std::string::npos)
        << json.lines[0];
    // At 2988,2 kg the weight equals the uplift, so the difference that n is divided by is zero.
    // This is also the required mass in the CSV line above; the excluded range is a single point,
    // with equal ends.
    EXPECT_NE(json.lines[1].find("\"m_dop_uncomputable\":[{\"from\":\"2988,2\",\"to\":\"2988,2\","
                                 "\"reason\":\"выталкивающая сила равна весу колодца и грунта\"}]"),
              std::string::npos)
        << json.lines[1];
    EXPECT_NE(json.lines[2].find("\"H0_critical\":\"при любом уровне грунтовых вод\","
                                 "\"H0_uncomputable\":[{\"from\":\"0,430\",\"to\":\"0,430\","),
              std::string::npos)
        << json.lines[2];
}

}  // namespace
