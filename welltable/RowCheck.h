#pragma once

#include "calc/CalcErrors.h"
#include "calc/FlotationCase.h"
#include "welltable/ColumnLayout.h"

#include <optional>
#include <string>

namespace welltable {

// Why a row was not computed: the message the window would have shown
// (a bad value's prefixed with its column), and that column.
struct RowFailure {
    std::string message;
    std::optional<Column> column;
};

// The calculate sequence on one row, on `record` and `inputs`; `inputsRead`
// tells whether the row became inputs at all. Nothing when it was computed;
// a row whose water lies at or below its bottom is not computed and says
// kWaterBelowBottomVerdict (RowState.h); an input left empty is named, with
// its column.
std::optional<RowFailure> checkRow(const ColumnLayout& layout, const TableRecord& row,
                                   calc::FlotationCase& record, RowInputs& inputs,
                                   bool& inputsRead);

// The message with the row's line in front ("строка N: "), unless it names
// the line already.
std::string withLine(long line, const std::string& message);

// A column's text that is not a number, as every row's message says it:
// "H0: значение «4O» не является числом".
std::string columnConversionMessage(std::string_view columnName, const calc::ConversionError& error);

}  // namespace welltable
