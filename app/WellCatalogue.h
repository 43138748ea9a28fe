#pragma once

#include <QString>

#include <array>

// The built-in values of the standard wells of 630, 800 and 1000 mm: the nine
// mass and size characteristics of the well grid, as texts with the decimal
// comma. Three groups of 11 texts, one per diameter item; text r of a group
// (r = 1 to 9) is the value of grid row r, texts 0 and 10 stay empty. Empty
// until filled by the main window's activation.
class WellCatalogue {
public:
    static constexpr int kStandardWells = 3;
    static constexpr int kGroupSize = 11;

    void fill();

    // The value of grid row `row` (1 to 9) for diameter item `item` (0 to 2).
    const QString& text(int item, int row) const { return texts_[kGroupSize * item + row]; }

private:
    std::array<QString, kStandardWells * kGroupSize> texts_;
};
