// The whole built report, as plain text with one paragraph per line, against
// golden files that an engineer has read: every number right after its label,
// units right, each formula the one its label announces.
//
// After a deliberate change of the template or the formulas, run the test
// with FLOTATION_UPDATE_GOLDEN=1 to rewrite the golden files, and read the
// difference before committing it.

#include "calc/Calculation.h"
#include "report/filling/ReportFilling.h"
#include "tests/report/filling/TemplateFixture.h"

#include <QDir>
#include <QTextBlock>

using reporttest::loadTemplate;
using reporttest::sourceFor;

namespace {

struct GoldenCase {
    const char* name;
    const char* waterLevel;
    bool extraMassOn;
    int waterZone;
};

class BuiltReport : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(BuiltReport, MatchesItsGoldenText)
{
    const GoldenCase& p = GetParam();
    const ReportInputs source = sourceFor(p.waterLevel, p.extraMassOn, "150");
    ASSERT_EQ(source.flotationCase.waterZone, p.waterZone);
    QTextDocument document;
    loadTemplate(document);
    reportdoc::fillReport(document, source);
    const QString built = document.toPlainText() + QLatin1Char('\n');

    QFile golden(QDir(QStringLiteral(FLOTATION_GOLDEN_DIR)).filePath(p.name + QStringLiteral(".txt")));
    if (qEnvironmentVariableIsSet("FLOTATION_UPDATE_GOLDEN")) {
        ASSERT_TRUE(golden.open(QIODevice::WriteOnly | QIODevice::Truncate));
        golden.write(built.toUtf8());
        return;
    }
    ASSERT_TRUE(golden.open(QIODevice::ReadOnly)) << golden.fileName().toStdString();
    const QStringList expectedLines = QString::fromUtf8(golden.readAll()).split(QLatin1Char('\n'));
    const QStringList builtLines = built.split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::max(expectedLines.size(), builtLines.size()); ++i) {
        ASSERT_EQ(builtLines.value(i).toStdString(), expectedLines.value(i).toStdString())
            << p.name << ", line " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BuiltReport,
                         ::testing::Values(GoldenCase{"zone3-default", "1,5", false, 3},
                                           GoldenCase{"zone3-extra-mass", "1,5", true, 3},
                                           GoldenCase{"zone1", "0,2", false, 1},
                                           GoldenCase{"zone2", "0,35", false, 2},
                                           GoldenCase{"no-zone", "-0,5", false, 0}));

TEST(BuiltReport, KeepsOnlyTheSectionOfItsZone)
{
    for (const auto& [level, zone, tailLine] :
         {std::tuple{"0,2", 1, 83}, std::tuple{"0,35", 2, 85}, std::tuple{"1,5", 3, 83}}) {
        QTextDocument document;
        loadTemplate(document);
        reportdoc::fillReport(document, sourceFor(level));
        EXPECT_TRUE(document.findBlockByNumber(tailLine).text().startsWith("4. ПРОВЕРКА"))
            << "zone " << zone;
        EXPECT_EQ(document.blockCount(), 174 - 122 + (zone == 2 ? 42 : 40)) << "zone " << zone;
    }
}

// The object and the well, when named, stand under the title on lines of
// their own, centred; everything after the title moves down by them.
TEST(BuiltReport, NamesTheObjectAndTheWellUnderTheTitle)
{
    QTextDocument plain;
    loadTemplate(plain);
    reportdoc::fillReport(plain, sourceFor("1,5"));

    ReportInputs named = sourceFor("1,5");
    named.objectName = QStringLiteral("Канализация микрорайона № 5");
    named.wellName = QStringLiteral("КК-12");
    QTextDocument document;
    loadTemplate(document);
    reportdoc::fillReport(document, named);

    EXPECT_EQ(document.blockCount(), plain.blockCount() + 2);
    EXPECT_EQ(document.findBlockByNumber(0).text(), plain.findBlockByNumber(0).text());
    EXPECT_EQ(document.findBlockByNumber(1).text(),
              QStringLiteral("Объект: Канализация микрорайона № 5"));
    EXPECT_EQ(document.findBlockByNumber(2).text(), QStringLiteral("Колодец: КК-12"));
    EXPECT_EQ(document.findBlockByNumber(2).blockFormat().alignment(), Qt::AlignHCenter);
    EXPECT_FALSE(document.findBlockByNumber(2).charFormat().font().bold());
    for (int block = 1; block < plain.blockCount(); ++block)
        ASSERT_EQ(document.findBlockByNumber(block + 2).text(), plain.findBlockByNumber(block).text());

    named.objectName.clear();
    loadTemplate(document);
    reportdoc::fillReport(document, named);
    EXPECT_EQ(document.findBlockByNumber(1).text(), QStringLiteral("Колодец: КК-12"));
    EXPECT_EQ(document.blockCount(), plain.blockCount() + 1);
}

// A free soil typed with more decimals than the report's own: every value
// is printed as typed, in its place on the line of the soil's parameters,
// and the formula lines add up with the printed numbers.
TEST(BuiltReport, PrintsTheInputsAsTyped)
{
    calc::InputTexts typed = calc::testing::defaultTexts();
    typed.soil = {"16,875", "32,5", "22,5", "25,4", "20,5", "9,125"};
    typed.wellHeight = "2,345";
    typed.waterLevel = "1,005";
    ReportInputs source;
    ASSERT_EQ(calc::runCalculation(source.flotationCase, typed).status, calc::kInputsAccepted);
    source.inputTexts = typed;
    source.soilTypeText = QStringLiteral("произвольный");
    source.diameterText = QStringLiteral("630");
    QTextDocument document;
    loadTemplate(document);
    reportdoc::fillReport(document, source);
    const QString text = document.toPlainText();

    EXPECT_TRUE(text.contains(QStringLiteral(
        "Параметры грунта: γ = 16,875 кН/м3;  φ = 32,5°;  φ0 = 22,5°;  φ' = 25,4°;   φ0' = "
        "20,5°;   γ' = 9,125 кН/м3.")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Высота колодца H = 2,345 м;")));
    EXPECT_TRUE(text.contains(QStringLiteral("Уровень грунтовых вод H0 = 1,005 м")));
    EXPECT_TRUE(text.contains(QStringLiteral("Ka = tg2(45° − 32,5/2)=0,301;")));
    EXPECT_TRUE(text.contains(QStringLiteral("Ka' = tg2(45° − 25,4/2)=0,400.")));
}

}  // namespace
