#include "calc/InputCheck.h"
#include "tests/support/CalcFixtures.h"

#include <gtest/gtest.h>

#include <functional>

using namespace calc;
using calc::testing::defaultTexts;

namespace {

struct CheckCase {
    const char* title;
    float wellHeight;
    float waterLevel;
    std::function<void(InputTexts&)> edit;
    int32_t status;
    const char* message;
};

class CheckInputsCase : public ::testing::TestWithParam<CheckCase> {};

TEST_P(CheckInputsCase, GivesStatusAndMessage)
{
    const CheckCase& p = GetParam();
    InputTexts texts = defaultTexts();
    p.edit(texts);
    const InputCheckResult result = CheckInputs(p.wellHeight, p.waterLevel, texts);
    EXPECT_EQ(result.status, p.status) << p.title;
    EXPECT_EQ(result.message, p.message) << p.title;
}

const auto kNoEdit = [](InputTexts&) {};

INSTANTIATE_TEST_SUITE_P(
    Cases, CheckInputsCase,
    ::testing::Values(
        CheckCase{"defaults accepted", 2, 1.5f, kNoEdit, 0, ""},
        CheckCase{"water at the bottom is too deep", 2, 2, kNoEdit, 2,
                  "Уровень воды слишком глубок "},
        CheckCase{"water below the bottom", 2, 3, kNoEdit, 2, "Уровень воды слишком глубок "},
        CheckCase{"water above the ground is refused", 2, -0.5f, kNoEdit, 3,
                  "Уровень грунтовых вод выше поверхности земли (H0 < 0): затопленный колодец "
                  "этой методикой не рассчитывается"},
        CheckCase{"water at the ground surface passes", 2, 0, kNoEdit, 0, ""},
        // A well without height is no dry well: it cannot exist.
        CheckCase{"a negative height is refused before the water is looked at", -1, 5, kNoEdit,
                  4, "Высота колодца H: значение должно быть больше нуля (-1)"},
        CheckCase{"a height of zero is refused", 0, 0, kNoEdit, 4,
                  "Высота колодца H: значение должно быть больше нуля (0)"},
        CheckCase{"a negative height under water above the ground names H", -1, -0.5f, kNoEdit,
                  4, "Высота колодца H: значение должно быть больше нуля (-1)"},
        CheckCase{"an empty input wins over a height of zero", 0, 0,
                  [](InputTexts& t) { t.soil[1].clear(); }, 1, "Некорректные исходные данные"},
        CheckCase{"an empty input wins over water above the ground", 2, -0.5f,
                  [](InputTexts& t) { t.well[0].clear(); }, 1, "Некорректные исходные данные"},
        CheckCase{"empty soil row wins over deep water", 2, 3,
                  [](InputTexts& t) { t.soil[2].clear(); }, 1, "Некорректные исходные данные"},
        CheckCase{"empty well row", 2, 1.5f, [](InputTexts& t) { t.well[8].clear(); }, 1,
                  "Некорректные исходные данные"},
        CheckCase{"empty height text", 2, 1.5f, [](InputTexts& t) { t.wellHeight.clear(); }, 1,
                  "Некорректные исходные данные"},
        CheckCase{"empty water level text", 2, 1.5f,
                  [](InputTexts& t) { t.waterLevel.clear(); }, 1,
                  "Некорректные исходные данные"},
        CheckCase{"empty extra mass while the switch is off", 2, 1.5f,
                  [](InputTexts& t) { t.extraMass.clear(); }, 0, ""},
        CheckCase{"empty extra mass while the switch is on", 2, 1.5f,
                  [](InputTexts& t) {
                      t.extraMassOn = true;
                      t.extraMass.clear();
                  },
                  1, "Некорректные исходные данные"},
        CheckCase{"a blank and a non-number pass: only emptiness is tested", 2, 1.5f,
                  [](InputTexts& t) {
                      t.soil[0] = " ";
                      t.well[0] = "abc";
                  },
                  0, ""}));

}  // namespace
