#pragma once

#include "app/InputGrid.h"

#include <QString>

#include <array>
#include <string>

class QComboBox;
class QLabel;
class QStyleOptionViewItem;

// The soil: the soil type box `TipGrunta` and the grid `ParamGrunt` of its six
// parameters γ, φ, φ0, φ', φ0', γ'. For sand the grid holds fixed values and
// is locked; for any other soil it is open and starts empty.
class SoilTable {
public:
    static constexpr int kParameters = 6;
    enum Item { Sand = 0, FreeEntry = 1 };

    explicit SoilTable(QWidget* panel);

    // The activation initialisation: column widths, the sand item selected
    // without running the change handler, the header, the sand values, the
    // units and the descriptions. The grid keeps its enabled state.
    void fillInitial();

    // Enters the state of the soil type: sand when the sand item was chosen,
    // free entry for any other item or a typed text. Returns the soil colour
    // factor of that state.
    float applySoilType(bool sandChosen);

    // Characters typed in the symbol, unit and description columns are
    // discarded; the value column takes every character as it is.
    static bool ParamGruntKeyPress(int column, const QKeyEvent& key);

    // Draws the Greek symbol of the parameter (with its suffix) over column 0.
    static void ParamGruntDrawCell(QPainter& painter, const QStyleOptionViewItem& cell, int row,
                                   int column);

    // The value column, rows 1 to 6, as typed (UTF-8).
    std::array<std::string, kParameters> valueTexts() const;

    QLabel* LabelGrunt;
    QComboBox* TipGrunta;
    QLabel* LabelParGr;
    InputGrid* ParamGrunt;
};
