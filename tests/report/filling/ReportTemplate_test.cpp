// The template and the insertion tables must agree: every place the report
// build writes to has to follow the words that announce its number or
// formula. These tests walk the real build on the shipped template and check
// the words in front of each place before the text goes in.

#include "report/filling/LineEditing.h"
#include "report/filling/ReportFilling.h"
#include "report/filling/ReportInsertions.h"
#include "tests/report/filling/TemplateFixture.h"

#include <QTextBlock>

#include <map>
#include <tuple>

using namespace reportdoc;
using reporttest::loadTemplate;
using reporttest::sourceFor;

namespace {

// Section 0 is the head, sections 1 to 3 the water zones (their own lines
// and the tail's lines after the section selection).
using Place = std::tuple<int, int, int>;  // section, line, column

const std::map<Place, QString> kLabels{
    {{0, 4, 13}, "Тип грунта — "},
    {{0, 6, 22}, "Параметры грунта: γ = "},
    {{0, 6, 35}, " φ = "},
    {{0, 6, 44}, " φ0 = "},
    {{0, 6, 53}, " φ' = "},
    {{0, 6, 64}, " φ0' = "},
    {{0, 6, 74}, " γ' = "},
    {{0, 8, 42}, "Массово-габаритные характеристики колодца "},
    {{0, 10, 20}, "Масса кинеты mкин = "},
    {{0, 11, 20}, "Масса кольца mкол = "},
    {{0, 12, 30}, "Масса конической части mкон = "},
    {{0, 13, 21}, "Высота кинеты hкин = "},
    {{0, 14, 21}, "Высота кольца hкол = "},
    {{0, 15, 31}, "Высота конической части hкон = "},
    {{0, 16, 24}, "Высота телескопа hтел = "},
    {{0, 17, 36}, "Наружный диаметр колец и кинеты D = "},
    {{0, 18, 31}, "Наружный диаметр телескопа d = "},
    {{0, 19, 19}, "Высота колодца H = "},
    {{0, 21, 27}, "Уровень грунтовых вод H0 = "},
    {{0, 20, 27}, "Дополнительная масса (mдоп)"},
    {{0, 20, 28}, "Дополнительная масса (mдоп) "},
    {{0, 26, 12}, "где: hтел = "},
    {{0, 27, 12}, "     hкон = "},
    {{0, 30, 25}, "N = (hв − hкин) / hкол = "},
    {{0, 33, 45}, "Gk = 0,001 · "},
    {{0, 36, 25}, "Ka = tg2(45° − "},
    {{0, 39, 28}, "Ka' = tg2(45° − "},
    {{0, 42, 16}, "hпр = γ·H0/γ' = "},

    {{1, 51, 10}, "z1 = H0 = "},
    {{1, 54, 11}, "T1 = 0,5 · "},
    {{1, 57, 20}, "z2 = hтел+hкон−H0 = "},
    {{1, 62, 12}, "T2 = 0,5 ·  "},
    {{1, 65, 10}, "z3 = hв = "},
    {{1, 70, 12}, "T3 = 0,5 ·  "},
    {{1, 72, 25}, "Итого T = T1 + T2 + T3 = "},
    {{1, 77, 15}, "Gгр = 0,25·π · "},
    {{1, 82, 17}, "F = γw · π / 4 · "},
    {{1, 85, 22}, "С подстановкой чисел: "},
    {{1, 87, 2}, "n "},
    {{1, 89, 41}, "Условие устойчивости колодца на всплытие "},

    {{2, 49, 10}, "z1 = H0 = "},
    {{2, 54, 12}, "T1 = 0,5 ·  "},
    {{2, 57, 20}, "z2 = hтел+hкон−H0 = "},
    {{2, 62, 12}, "T2 = 0,5 ·  "},
    {{2, 67, 12}, "T3 = 0,5 ·  "},
    {{2, 69, 25}, "Итого T = T1 + T2 + T3 = "},
    {{2, 74, 4}, "\t\t= "},
    {{2, 79, 15}, "Gгр = 0,25·π · "},
    {{2, 84, 17}, "F = γw · π / 4 · "},
    {{2, 88, 22}, QString(22, QLatin1Char(' '))},
    {{2, 89, 2}, "n "},
    {{2, 91, 41}, "Условие устойчивости колодца на всплытие "},

    {{3, 49, 15}, "z1 = hтел+hкон="},
    {{3, 54, 12}, "T1 = 0,5 ·  "},
    {{3, 57, 20}, "z2 = H0−hтел−hкон = "},
    {{3, 62, 12}, "T2 = 0,5 ·  "},
    {{3, 65, 25}, "z3 = (hтел+hкон+hв)−H0 = "},
    {{3, 70, 12}, "T3 = 0,5 ·  "},
    {{3, 72, 25}, "Итого T = T1 + T2 + T3 = "},
    {{3, 77, 15}, "Gгр = 0,25·π · "},
    {{3, 82, 16}, "F = 0,25·γw·π · "},
    {{3, 85, 22}, "С подстановкой чисел: "},
    {{3, 87, 2}, "n "},
    {{3, 89, 41}, "Условие устойчивости колодца на всплытие "},
};

// Checks the words in front of each place, then makes the insertion.
void checkAndInsert(QTextDocument& document, int section, const QList<Insertion>& insertions)
{
    // Insertions run in the order of the list, and a label is checked against the text as the
    // earlier ones left it. Checking all places first and inserting afterwards would miss a wrong
    // order within a line. The ASSERT macros return from the function they stand in, so this
    // helper has to return void.
    for (const Insertion& insertion : insertions) {
        const QTextBlock block = document.findBlockByNumber(insertion.line);
        ASSERT_TRUE(block.isValid()) << "line " << insertion.line;
        // A block's length includes its separator, so length() - 1 is the text's length and a
        // column equal to it appends to the line. A larger column has to be caught here, because
        // InsertTextAt would carry it over into the following lines without complaint.
        ASSERT_LE(insertion.column, block.length() - 1)
            << "line " << insertion.line << " is shorter than its column";
        const auto label = kLabels.find({section, insertion.line, insertion.column});
        ASSERT_NE(label, kLabels.end())
            << "no label listed for section " << section << ", line " << insertion.line
            << ", column " << insertion.column;
        const QString before = block.text().left(insertion.column);
        EXPECT_TRUE(before.endsWith(label->second))
            << "section " << section << ", line " << insertion.line << ": \""
            << before.toStdString() << "\" does not end with \"" << label->second.toStdString()
            << "\"";
        InsertTextAt(document, insertion.line, insertion.column, insertion.text);
    }
}

struct ZoneCase {
    int zone;
    const char* waterLevel;
    bool extraMassOn;
};

class TemplatePlaces : public ::testing::TestWithParam<ZoneCase> {};

TEST_P(TemplatePlaces, FollowTheirLabels)
{
    const ZoneCase& p = GetParam();
    const ReportInputs source = sourceFor(p.waterLevel, p.extraMassOn, "50");
    // The zone picks the rows of kLabels, so a water level that falls into another zone has to
    // stop the test before labels of the wrong section are compared.
    ASSERT_EQ(source.flotationCase.waterZone, p.zone);
    calc::ReportValueTexts values;
    values.FormatReportValues(source.flotationCase);

    QTextDocument document;
    loadTemplate(document);
    ASSERT_GE(document.blockCount(), 172);
    checkAndInsert(document, 0, headInsertions(values, source));
    KeepZoneSection(document, source.flotationCase.reportSectionLine,
                    source.flotationCase.reportSectionLength);
    checkAndInsert(document, p.zone, zoneInsertions(p.zone, values));
    // Verdict lines belong to the tail shared by the zones, yet are looked up under the zone's
    // number, because the length of the kept section shifts them: the "n " line is 87 after the 40
    // lines of zones 1 and 3, but 89 after the 42 of zone 2.
    checkAndInsert(document, p.zone, verdictInsertions(source.flotationCase, values));
}

// Zone 3 runs both with and without the extra mass, so the head is checked in both states on the
// same section.
INSTANTIATE_TEST_SUITE_P(Zones, TemplatePlaces,
                         ::testing::Values(ZoneCase{1, "0,2", false}, ZoneCase{2, "0,35", true},
                                           ZoneCase{3, "1,5", false}, ZoneCase{3, "1,5", true}));

// Pins the landmarks of the untouched template that the line numbers rest on: sections at 43, 83
// and 125, and the common tail at 165, which makes them 40, 42 and 40 lines long. Adding or
// removing a template line above one of these moves it and fails here. A line beyond the end reads
// as empty text, so a template cut short fails as well.
TEST(Template, HasTheSectionLayout)
{
    QTextDocument document;
    loadTemplate(document);
    auto line = [&](int n) { return document.findBlockByNumber(n).text(); };
    EXPECT_TRUE(line(43).contains("ТЕЛЕСКОПА"));
    EXPECT_TRUE(line(83).contains("КОНИЧЕСКОЙ"));
    EXPECT_TRUE(line(125).contains("ЦИЛИНДРИЧЕСКОЙ"));
    EXPECT_TRUE(line(165).contains("ПРОВЕРКА УСТОЙЧИВОСТИ"));
}

}  // namespace
