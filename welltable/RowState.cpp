/*
 * Sorts a checked row into one of three states, then decides from that state whether it counts as
 * failing; only a computed row has its verdict consulted.
 */
#include "welltable/RowState.h"

#include "calc/InputCheck.h"
#include "calc/Verdict.h"

namespace welltable {

RowState rowState(bool computed, const calc::FlotationCase& record)
{
    if (computed)
        return RowState::Computed;
    // The recorded status matters only for a row that was not computed.
    return record.inputStatus == calc::kWaterTooDeep ? RowState::WaterBelowBottom : RowState::Failed;
}

bool failsCheck(RowState state, const calc::FlotationCase& record)
{
    switch (state) {
    case RowState::Computed: return !calc::decideVerdict(record).met;
    case RowState::WaterBelowBottom: return false;
    case RowState::Failed: return true;
    }
    return true;
}

}  // namespace welltable
