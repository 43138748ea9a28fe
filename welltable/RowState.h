#pragma once

#include "calc/FlotationCase.h"

#include <string_view>

namespace welltable {

// What the check made of a row: one state, which every door (the window's
// list, the line's report, the batch checker's tables and exit status) shows
// alike.
enum class RowState {
    Computed,          // the check ran: its verdict holds or fails
    WaterBelowBottom,  // H0 ≥ H: the water does not reach the well
    Failed,            // the row could not be read or computed: its message says why
};

// A designed line crosses ground where the groundwater lies below the
// wells' bottoms, and nothing floats such a well. The window's single check
// keeps refusing H0 ≥ H («Уровень воды слишком глубок »); in a line of wells
// it is no fault but this verdict, and no mass or level is needed.
inline constexpr std::string_view kWaterBelowBottomVerdict = "вода ниже дна колодца — всплытия нет";
inline constexpr std::string_view kNoAnswerNeeded = "не требуется";

// The state of a row from whether it was computed and the record as the
// check left it: a row refused for H0 ≥ H carries calc::kWaterTooDeep.
RowState rowState(bool computed, const calc::FlotationCase& record);

// A row marked and counted among the failing wells: its check fails, or it
// could not be computed. A well above the water does neither.
bool failsCheck(RowState state, const calc::FlotationCase& record);

}  // namespace welltable
