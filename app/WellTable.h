#pragma once

#include "app/InputGrid.h"
#include "app/WellCatalogue.h"

#include <array>
#include <optional>
#include <string>

class QComboBox;
class QLabel;

// The well: the diameter box `Dkol` and the grid `HarakKol` of the nine mass
// and size characteristics. For a standard diameter the grid holds the
// catalogue values and is locked; for "произвольный" it is open and starts
// empty.
class WellTable {
public:
    static constexpr int kCharacteristics = 9;
    static constexpr int kFreeEntryItem = 3;  // "произвольный"

    explicit WellTable(QWidget* panel);

    // The activation initialisation: the first diameter selected without
    // running the change handler, the catalogue filled, the 630 mm values,
    // the column widths, the header copied from the soil grid, the names,
    // units and descriptions. The grid keeps its enabled state.
    void fillInitial(const InputGrid& soilGrid);

    // The diameter item that a change stands for: the chosen item, or for a
    // typed text the standard diameter it spells ("630", "800", "1000"),
    // free entry for any other text.
    int diameterItem(std::optional<int> chosenItem) const;

    // Enters the state of diameter item `item`: a standard well locks the
    // grid and fills the catalogue values, free entry opens and empties it.
    void applyDiameter(int item);

    static bool HarakKolKeyPress(int column, const QKeyEvent& key);

    // The value column, rows 1 to 9, as typed (UTF-8).
    std::array<std::string, kCharacteristics> valueTexts() const;

    QLabel* LabelDk;
    QComboBox* Dkol;
    QLabel* RazmerD;
    QLabel* LabelHarki;
    InputGrid* HarakKol;

private:
    WellCatalogue catalogue_;
};
