#include "welltable/RowCheck.h"

#include "calc/CalcErrors.h"
#include "calc/Calculation.h"
#include "design/DesignTexts.h"
#include "welltable/RowState.h"

namespace welltable {

namespace {

// The message with its first letter in lower case, when that is a capital
// Cyrillic letter (two bytes in UTF-8): it follows a column name and a colon.
std::string withLowerCaseStart(std::string message)
{
    if (message.size() < 2)
        return message;
    auto lead = static_cast<unsigned char>(message[0]);
    auto next = static_cast<unsigned char>(message[1]);
    if (lead == 0xD0 && next >= 0x90 && next <= 0x9F) {  // А … П
        message[1] = static_cast<char>(next + 0x20);
    } else if (lead == 0xD0 && next >= 0xA0 && next <= 0xAF) {  // Р … Я
        message[0] = static_cast<char>(0xD1);
        message[1] = static_cast<char>(next - 0x20);
    }
    return message;
}

// The column of the well table that holds `input`: the soil table's rows,
// then the well table's, come in the same order in both.
static_assert(static_cast<size_t>(calc::Input::MassKineta) == kSoilColumns.size() &&
              static_cast<size_t>(calc::Input::WellHeight) ==
                  kSoilColumns.size() + kWellColumns.size());
Column columnOf(calc::Input input)
{
    const auto index = static_cast<size_t>(input);
    if (index < kSoilColumns.size())
        return kSoilColumns[index];
    if (index < kSoilColumns.size() + kWellColumns.size())
        return kWellColumns[index - kSoilColumns.size()];
    switch (input) {
    case calc::Input::WellHeight: return Column::H;
    case calc::Input::WaterLevel: return Column::H0;
    default: return Column::MDop;
    }
}

// Why the row's check cannot be computed: at its own level alone (a cone of
// height 0 with the water at its foot, the forces in balance) the reason,
// said of the level; otherwise the fault.
std::string faultMessage(const calc::InputTexts& texts, const calc::FloatingPointError& error)
{
    const design::PreparedWell prepared = design::prepareWell(texts);
    if (prepared.well && prepared.entered.outcome == design::Evaluation::Outcome::Fault)
        return design::enteredFaultText(*prepared.well, prepared.entered.fault);
    return error.what();
}

}  // namespace

std::string withLine(long line, const std::string& message)
{
    const std::string prefix = "строка " + std::to_string(line) + ": ";
    return message.rfind("строка ", 0) == 0 ? message : prefix + message;
}

std::string columnConversionMessage(std::string_view columnName, const calc::ConversionError& error)
{
    return std::string(columnName) + ": " + withLowerCaseStart(error.what());
}

std::optional<RowFailure> checkRow(const ColumnLayout& layout, const TableRecord& row,
                                   calc::FlotationCase& record, RowInputs& inputs,
                                   bool& inputsRead)
{
    inputsRead = false;
    if (std::optional<RowProblem> problem = layout.readInputs(row, inputs))
        return RowFailure{std::move(problem->message), problem->column};
    inputsRead = true;
    try {
        const calc::InputCheckResult check = calc::runCalculation(record, inputs.texts);
        if (check.status == calc::kWaterTooDeep)
            return RowFailure{std::string(kWaterBelowBottomVerdict), std::nullopt};
        if (check.status == calc::kInputEmpty && check.input)
            return RowFailure{calc::emptyInputText(*check.input), columnOf(*check.input)};
        if (check.status != calc::kInputsAccepted)
            return RowFailure{check.message, std::nullopt};
        return std::nullopt;
    } catch (const calc::ConversionError& e) {
        const std::optional<Column> column = layout.unconvertibleColumn(inputs, e.text());
        if (!column)
            return RowFailure{e.what(), std::nullopt};
        return RowFailure{columnConversionMessage(layout.nameOf(*column), e), column};
    } catch (const calc::FloatingPointError& e) {
        return RowFailure{faultMessage(inputs.texts, e), std::nullopt};
    }
}

}  // namespace welltable
