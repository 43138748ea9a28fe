#pragma once

#include <QColor>
#include <QFrame>

class QLabel;
class QLineEdit;

namespace calc {
struct FlotationCase;
}

// The result panel `RezPanel`: the stability factor n_вс, its relation to the
// required 1.5 and the verdict, with the explanation line `Panel2`
// "так как G_k+ G_гр > F" when the well and the soil on it outweigh the
// buoyant force. Hidden until a calculation completes.
class VerdictPanel : public QFrame {
    Q_OBJECT

public:
    static inline const QColor kGreen{0, 128, 0};
    static inline const QColor kRed{255, 0, 0};

    explicit VerdictPanel(QWidget* parent);

    // Writes the factor, the sign, the verdict and its colour, and shows or
    // hides the explanation line, from a completed calculation.
    // The accessible names of the sign and the verdict say what they show
    // ("Результат: выполняется"), so that a screen reader hears the verdict.
    void showVerdict(const calc::FlotationCase& c);
    // Hides the panel; the sign and the verdict are named by their role again.
    void hideVerdict();

    QLabel* Label10;
    QLineEdit* Vel_n;
    QLabel* Znak;
    QLabel* Label11;
    QLabel* Label8;
    QLabel* Label9;
    QLabel* Rez;
    QWidget* Panel2;
};
