/*
 * Copies the preset values into one flat array: for item 1, values[2] is grid row 3 and lands at
 * 11 * 1 + 3 = 14.
 */
#include "app/WellCatalogue.h"

#include "calc/Presets.h"

void WellCatalogue::fill()
{
    static_assert(calc::presets::kStandardWells.size() == kStandardWells);
    for (int item = 0; item < kStandardWells; ++item) {
        const auto& values = calc::presets::kStandardWells[item].values;
        for (int row = 1; row <= static_cast<int>(values.size()); ++row)
            texts_[kGroupSize * item + row] = QString::fromUtf8(values[row - 1]);
    }
}
