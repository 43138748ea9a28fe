#include "design/DesignSentences.h"
#include "design/DesignTexts.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace design;

namespace {

TEST(DesignTexts, DecimalTextIsTheExactCountWithTheComma)
{
    struct Row {
        int64_t units;
        int decimals;
        const char* text;
    };
    for (const Row& row : {Row{0, 1, "0,0"}, Row{7, 1, "0,7"}, Row{1234, 1, "123,4"},
                           Row{5, 3, "0,005"}, Row{1574, 3, "1,574"}, Row{20000, 3, "20,000"},
                           Row{123456789012, 1, "12345678901,2"}, Row{-15, 1, "-1,5"},
                           Row{42, 0, "42"}})
        EXPECT_EQ(decimalText(row.units, row.decimals), row.text);
}

// Every status has its own text, and only a found value is a number.
TEST(DesignTexts, AnswersWithoutANumberAreWords)
{
    RequiredMass mass;
    mass.status = RequiredMass::Status::Found;
    mass.tenths = 1060;
    mass.concreteTenths = 1818;
    EXPECT_EQ(requiredMassText(mass), "106,0");
    EXPECT_EQ(concreteMassText(mass), "181,8");
    mass.status = RequiredMass::Status::BeyondSearch;
    EXPECT_EQ(requiredMassText(mass), "никакая масса до 1E+16 кг не помогает");
    EXPECT_EQ(concreteMassText(mass), "никакая масса до 1E+16 кг не помогает");
    mass.status = RequiredMass::Status::NotHelping;
    EXPECT_EQ(requiredMassText(mass), "дополнительная масса не помогает");
    EXPECT_EQ(concreteMassText(mass), "дополнительная масса не помогает");
    mass.status = RequiredMass::Status::NoAnswer;
    EXPECT_EQ(requiredMassText(mass), std::string_view("нет ответа: исходные данные не приняты"));

    CriticalLevel level;
    level.millimetres = 578;
    const std::pair<CriticalLevel::Status, std::string_view> levels[]{
        {CriticalLevel::Status::Found, "0,578"},
        {CriticalLevel::Status::AnyLevel, std::string_view("при любом уровне грунтовых вод")},
        {CriticalLevel::Status::NoLevel, std::string_view("не выполняется ни при каком уровне грунтовых вод")},
        {CriticalLevel::Status::TooTall, "не ищется: колодец выше 1E+15 м"},
        {CriticalLevel::Status::NoAnswer, std::string_view("нет ответа: исходные данные не приняты")}};
    for (const auto& [status, text] : levels) {
        level.status = status;
        EXPECT_EQ(criticalLevelText(level), text);
    }

    EXPECT_EQ(sensitivityFactorText(SensitivityCase{38, true, 35.7417183f, {true, true, false}}),
              "35,74");
    EXPECT_EQ(sensitivityFactorText(SensitivityCase{-2, false, 0, {}}), std::string_view("не рассчитывается"));
}

// Where the check cannot be computed: the level or the mass, and why.
TEST(DesignTexts, NameWhatCannotBeComputed)
{
    using Cause = CalculationFault::Cause;
    const CalculationFault cone{Cause::ZeroConeHeight, calc::FloatFault::DivisionByZero};
    const CalculationFault balanced{Cause::BalancedForces, calc::FloatFault::InvalidOperation};
    const CalculationFault overflow{Cause::Arithmetic, calc::FloatFault::Overflow};
    struct Row {
        UncomputableLevels levels;
        const char* text;
    };
    for (const Row& row : {
             Row{{0.43f, 0.43f, cone}, "не рассчитывается при H0 = 0,430 м: высота конуса равна нулю"},
             Row{{1.567f, 1.567f, balanced},
                 "не рассчитывается при H0 = 1,567 м: выталкивающая сила равна весу колодца и "
                 "грунта"},
             Row{{0.1f, 0.25f, overflow},
                 "не рассчитывается при H0 от 0,100 до 0,250 м: переполнение при операции с "
                 "плавающей точкой"},
             // Between millimetres, and deep where several millimetres are one float.
             Row{{std::nextafter(0.43f, 0.0f), std::nextafter(0.43f, 0.0f), cone},
                 "не рассчитывается при H0 = 0,42999998 м: высота конуса равна нулю"},
             Row{{9999999, 10000000, overflow},
                 "не рассчитывается при H0 от 9999998,501 до 10000000,500 м: переполнение при "
                 "операции с плавающей точкой"},
         })
        EXPECT_EQ(uncomputableLevelsText(row.levels), row.text);
    EXPECT_EQ(uncomputableMassText(29882, balanced),
              "не рассчитывается при mдоп = 2988,2 кг: выталкивающая сила равна весу колодца и "
              "грунта");
}

}  // namespace

// The sentences of the window and the report: the number where there is one,
// the words otherwise, and a moved input that does not compute said so once.
TEST(DesignSentences, SayTheAnswerOrWhyThereIsNone)
{
    RequiredMass mass;
    mass.status = RequiredMass::Status::Found;
    mass.tenths = 123;
    mass.concreteTenths = 211;
    EXPECT_EQ(requiredMassSentence(mass),
              "Требуемая дополнительная масса mдоп = 12,3 кг: при ней условие выполняется, "
              "при массе на 0,1 кг меньше — нет.");
    EXPECT_EQ(concreteBallastSentence(mass, 2400),
              "Бетонный пригруз ниже уровня грунтовых вод (ρб = 2400 кг/м³, в 1,71 раза "
              "тяжелее): 21,1 кг.");
    mass.tenths = 0;
    EXPECT_NE(requiredMassSentence(mass).find("не требуется"), std::string::npos);
    mass.status = RequiredMass::Status::NoAnswer;
    mass.concreteTenths.reset();
    EXPECT_NE(concreteBallastSentence(mass, 2400).find(std::string_view("нет ответа: исходные данные не приняты")), std::string::npos);

    CriticalLevel level;
    level.status = CriticalLevel::Status::Found;
    level.millimetres = 813;
    EXPECT_NE(criticalLevelSentence(level).find("H0кр = 0,813 м"), std::string::npos);
    level.status = CriticalLevel::Status::AnyLevel;
    EXPECT_EQ(criticalLevelSentence(level), "Условие выполняется при любом уровне грунтовых вод.");
    level.status = CriticalLevel::Status::NoLevel;
    EXPECT_EQ(criticalLevelSentence(level),
              "Условие не выполняется ни при каком уровне грунтовых вод.");

    level.uncomputable = {{0.43f, 0.43f, {CalculationFault::Cause::ZeroConeHeight, {}}}};
    level.unlistedUncomputable = 2;
    EXPECT_EQ(criticalLevelSentence(level),
              "Условие не выполняется ни при каком уровне грунтовых вод (не рассчитывается при "
              "H0 = 0,430 м: высота конуса равна нулю; и еще на 2 участках).");

    mass.status = RequiredMass::Status::Found;
    mass.tenths = 0;
    mass.uncomputable = CalculationFault{CalculationFault::Cause::BalancedForces, {}};
    EXPECT_EQ(requiredMassSentence(mass),
              "Дополнительная масса не требуется (не рассчитывается при mдоп = 0,0 кг: "
              "выталкивающая сила равна весу колодца и грунта).");
    mass.status = RequiredMass::Status::BeyondSearch;
    EXPECT_EQ(requiredMassSentence(mass),
              "Требуемая дополнительная масса: никакая масса до 1E+16 кг не помогает; большие "
              "массы не проверяются.");

    SensitivityRow row;
    row.input = SensitiveInput::FrictionOuter;
    row.minus = {20, true, 1.25f, {false, false, false}};
    row.plus = {24, false, 0, {}};
    EXPECT_EQ(sensitivitySentence(row),
              "ϕ0: 20,0 → nвс = 1,25 (не выполняется); 24,0 → не рассчитывается");
    row.input = SensitiveInput::WaterLevel;
    row.plus = {std::nextafter(2.0f, 0.0f), true, -4.89f, {true, false, true}};
    EXPECT_EQ(sensitivitySentence(row),
              "H0: 20,000 → nвс = 1,25 (не выполняется); 1,9999999 → nвс = -4,89 (выполняется, "
              "так как (Gk+Ggr)>F)");
}
