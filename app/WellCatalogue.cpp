#include "WellCatalogue.h"

#include <QStringList>

void WellCatalogue::fill()
{
    // Rows 1 to 9: m_кин, m_кол, m_кон (kg), h_кин, h_кол, h_кон, h_тел, D, d (m).
    const std::array<QStringList, kStandardWells> wells{{
        {"33,9", "9,5", "1", "0,5", "0,5", "0,08", "0,3", "0,63", "0,5"},      // 630
        {"48,5", "21,1", "6,7", "0,6", "0,5", "0,23", "0,3", "0,91", "0,63"},  // 800
        {"67,8", "25,8", "24,9", "0,6", "0,5", "0,23", "0,3", "1,11", "0,63"},  // 1000
    }};
    for (int item = 0; item < kStandardWells; ++item) {
        for (int row = 1; row <= wells[item].size(); ++row)
            texts_[kGroupSize * item + row] = wells[item][row - 1];
    }
}
