#include "design/DesignSentences.h"

#include "calc/NumberText.h"
#include "design/DesignTexts.h"

#include <cmath>

namespace design {

namespace {

std::string densityText(double density)
{
    return calc::GeneralNumberText(density);
}

}  // namespace

namespace {

// " (не рассчитывается при H0 = 0,430 м: …; …)" after the answer, or nothing.
std::string uncomputableNote(const CriticalLevel& level)
{
    std::string note;
    for (const UncomputableLevels& levels : level.uncomputable)
        note += (note.empty() ? "" : "; ") + uncomputableLevelsText(levels);
    if (level.unlistedUncomputable > 0)
        note += "; и еще на " + std::to_string(level.unlistedUncomputable) + " участках";
    return note.empty() ? note : " (" + note + ")";
}

}  // namespace

std::string requiredMassSentence(const RequiredMass& mass)
{
    switch (mass.status) {
    case RequiredMass::Status::Found:
        if (mass.uncomputable && mass.tenths == 0)
            return "Дополнительная масса не требуется (" +
                   uncomputableMassText(mass.tenths, *mass.uncomputable) + ").";
        if (mass.uncomputable)
            return "Требуемая дополнительная масса mдоп = " + requiredMassText(mass) +
                   " кг: при массе на 0,1 кг меньше условие не выполняется (" +
                   uncomputableMassText(mass.tenths, *mass.uncomputable) + ").";
        if (mass.tenths == 0)
            return "Дополнительная масса не требуется: условие выполняется без нее (mдоп = " +
                   requiredMassText(mass) + " кг).";
        return "Требуемая дополнительная масса mдоп = " + requiredMassText(mass) +
               " кг: при ней условие выполняется, при массе на 0,1 кг меньше — нет.";
    case RequiredMass::Status::BeyondSearch:
        return "Требуемая дополнительная масса: " + massBeyondSearchText() +
               "; большие массы не проверяются.";
    case RequiredMass::Status::NotHelping:
        return "Требуемая дополнительная масса: " + std::string(kMassNotHelpingText) + ".";
    case RequiredMass::Status::NoAnswer:
        break;
    }
    return "Требуемая дополнительная масса: " + std::string(kNoAnswerText) + ".";
}

std::string concreteBallastSentence(const RequiredMass& mass, double ballastDensity)
{
    const std::string head = "Бетонный пригруз ниже уровня грунтовых вод (ρб = " +
                             densityText(ballastDensity) + " кг/м³, в " +
                             ballastFactorText(ballastDensity) + " раза тяжелее): ";
    if (mass.status == RequiredMass::Status::Found && mass.concreteTenths)
        return head + concreteMassText(mass) + " кг.";
    return head + requiredMassText(mass) + ".";
}

std::string criticalLevelSentence(const CriticalLevel& level)
{
    switch (level.status) {
    case CriticalLevel::Status::Found:
        return "Критический уровень грунтовых вод H0кр = " + criticalLevelText(level) +
               " м: условие выполняется при уровне на этой глубине и ниже, при уровне выше — "
               "не выполняется" +
               uncomputableNote(level) + ".";
    case CriticalLevel::Status::AnyLevel:
        return "Условие выполняется " + std::string(kAnyLevelText) + uncomputableNote(level) + ".";
    case CriticalLevel::Status::NoLevel:
        return "Условие " + std::string(kNoLevelText) + uncomputableNote(level) + ".";
    case CriticalLevel::Status::TooTall:
    case CriticalLevel::Status::NoAnswer:
        break;
    }
    return "Критический уровень грунтовых вод: " + criticalLevelText(level) + ".";
}

std::string sensitiveValueText(SensitiveInput input, float value)
{
    switch (input) {
    case SensitiveInput::UnitWeight:
    case SensitiveInput::UnitWeightGw:
        return calc::fixedNumberText(value, 2);
    case SensitiveInput::WaterLevel: {
        // A level kept just above the bottom is no whole millimetre: its own
        // digits, not H's.
        std::string text = calc::fixedNumberText(value, 3);
        return calc::parseStoredNumber(text) == value ? text : calc::shortestNumberText(value);
    }
    default:
        return calc::fixedNumberText(value, 1);
    }
}

std::string sensitivitySentence(const SensitivityRow& row)
{
    const auto movedCase = [&row](const SensitivityCase& moved) {
        const std::string value = sensitiveValueText(row.input, moved.value) + " → ";
        if (!moved.computed)
            return value + std::string(kNotComputedText);
        return value + "nвс = " + sensitivityFactorText(moved) + " (" +
               sensitivityVerdictText(moved) + ")";
    };
    return std::string(sensitiveInputSymbol(row.input)) + ": " + movedCase(row.minus) + "; " +
           movedCase(row.plus);
}

std::string sensitivityHeading()
{
    return "Чувствительность nвс: удельный вес грунта ± 5 %, углы трения ± 2°, уровень "
           "грунтовых вод ± 0,5 м (в пределах колодца, 0 ≤ H0 < H). Сначала величины, "
           "отклонение которых нарушает условие, затем по наименьшему nвс, которого "
           "отклонение достигает при выталкивающей силе больше веса колодца и грунта; "
           "отклонение, при котором вес больше выталкивающей силы, не опасно.";
}

std::string ballastFactorText(double ballastDensity)
{
    const double factor = ballastDensity / (ballastDensity - kWaterDensity);
    return calc::fixedNumberText(static_cast<float>(factor), 2);
}

}  // namespace design
