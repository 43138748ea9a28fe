#pragma once

#include <QFrame>

class QCheckBox;
class QLabel;
class QLineEdit;

// The panel `PanelParam` below the well grid: the well height H (`Hkol`), the
// groundwater level H0 (`UGV`) and the optional additional mass (`CheckDopM`
// with `Dop_m`). The edits take any text; nothing is checked while typing.
class ParameterPanel : public QFrame {
    Q_OBJECT

public:
    explicit ParameterPanel(QWidget* parent);

    // Shows the additional-mass edit with its unit while the box is ticked;
    // the edit keeps its text while hidden.
    void showExtraMass(bool shown);

    QLineEdit* Hkol;
    QLabel* HkolLabel;
    QLabel* razm;
    QLineEdit* UGV;
    QLabel* UGVLabel;
    QLabel* Label7;
    QCheckBox* CheckDopM;
    QLineEdit* Dop_m;
    QLabel* Dop_mLabel;
};
