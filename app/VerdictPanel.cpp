/*
 * Lays out the outcome of a flotation check and rewrites it after each calculation. The
 * constructor builds the labels once, with the explanation line hidden. showVerdict then fills
 * them from a finished case, taking the sign, the wording and the choice of explanation from
 * calc::decideVerdict, so the 1.5 in the label takes no part in any comparison here. hideVerdict
 * leaves the texts as they were, because the next showVerdict overwrites every part that changes.
 */
#include "app/VerdictPanel.h"

#include "app/WindowFonts.h"
#include "calc/FlotationCase.h"
#include "calc/NumberText.h"
#include "calc/Verdict.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

constexpr int kFactorDecimals = 2;
constexpr int kFactorEditWidth = 64;

QLabel* label(const char* name, const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

// Without a colour group, setColor changes the role in all three groups, so the colour also holds
// while the window is inactive.
void setTextColour(QLabel* label, const QColor& colour)
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

// The row has no parent at first. The layout or widget it is placed in takes ownership, so a row
// left unplaced would leak.
QHBoxLayout* row()
{
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);
    return layout;
}

const QString kSignRole = QStringLiteral("Знак");
const QString kVerdictRole = QStringLiteral("Результат");

}  // namespace

VerdictPanel::VerdictPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("RezPanel"));
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setGeometry(24, 608, 233, 97);

    Label10 = label("Label10", QStringLiteral("n_вс="), this);
    Vel_n = new QLineEdit(this);
    Vel_n->setObjectName(QStringLiteral("Vel_n"));
    Vel_n->setFont(fonts::boldFont());
    Vel_n->setFixedWidth(kFactorEditWidth);
    Vel_n->setEnabled(false);
    Vel_n->setAccessibleName(QStringLiteral("n_вс"));
    // Disabled, yet the factor must read as clearly as the verdict beside it.
    QPalette factorPalette = Vel_n->palette();
    factorPalette.setColor(QPalette::Disabled, QPalette::Text,
                           factorPalette.color(QPalette::Active, QPalette::Text));
    Vel_n->setPalette(factorPalette);
    Znak = label("Znak", QStringLiteral(">"), this);
    Znak->setFont(fonts::largeBoldFont());
    Znak->setAccessibleName(kSignRole);
    Label11 = label("Label11", QStringLiteral("1.5"), this);
    Label8 = label("Label8", QStringLiteral("Условие устойчивости колодца"), this);
    Label9 = label("Label9", QStringLiteral(" на всплытие "), this);
    Rez = label("Rez", QString(), this);
    Rez->setFont(fonts::largeBoldFont());
    Rez->setAccessibleName(kVerdictRole);
    setTextColour(Rez, Qt::black);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    QLabel* because = label("Label12", QStringLiteral("так как"), Panel2);
    QLabel* wellWeight = label("Label13", QStringLiteral("G_k+"), Panel2);
    wellWeight->setToolTip(QStringLiteral("Вес колодца"));
    QLabel* soilWeight = label("Label14", QStringLiteral("G_гр >"), Panel2);
    soilWeight->setToolTip(QStringLiteral("Вес грунта"));
    QLabel* buoyancy = label("Label15", QStringLiteral("F"), Panel2);
    buoyancy->setToolTip(QStringLiteral("Выталкивающая сила"));
    QHBoxLayout* reason = row();
    for (QLabel* part : {because, wellWeight, soilWeight, buoyancy})
        reason->addWidget(part);
    reason->addStretch();
    Panel2->setLayout(reason);
    // An explicit hide is needed: a child that was merely never shown would appear together with
    // the panel.
    Panel2->hide();

    QHBoxLayout* factor = row();
    factor->addWidget(Label10);
    factor->addWidget(Vel_n);
    factor->addWidget(Znak);
    factor->addWidget(Label11);
    factor->addStretch();
    QHBoxLayout* verdict = row();
    verdict->setSpacing(0);
    verdict->addWidget(Label9);
    verdict->addWidget(Rez);
    verdict->addStretch();

    // The stretches at both ends centre the lines vertically. A hidden Panel2 takes no room, so
    // the rest is centred again when it comes or goes.
    auto* lines = new QVBoxLayout(this);
    lines->setContentsMargins(8, 6, 8, 6);
    lines->setSpacing(4);
    lines->addStretch();
    lines->addLayout(factor);
    lines->addWidget(Label8);
    lines->addLayout(verdict);
    lines->addWidget(Panel2);
    lines->addStretch();
}

void VerdictPanel::showVerdict(const calc::FlotationCase& c)
{
    show();
    // The two decimals concern this text alone; the verdict is decided from the case, not from
    // what is displayed.
    Vel_n->setText(
        QString::fromStdString(calc::fixedNumberText(c.stabilityFactor, kFactorDecimals)));
    const calc::Verdict verdict = calc::decideVerdict(c);
    const QColor colour = verdict.met ? kGreen : kRed;
    setTextColour(Znak, colour);
    setTextColour(Rez, colour);
    // The sign and the colour come from two separate fields of the verdict, so neither is derived
    // from the other here.
    Znak->setText(verdict.greaterSign ? QStringLiteral(">") : QStringLiteral("<"));
    const std::string_view state = calc::verdictStateText(verdict);
    // A string_view need not end in a zero byte, so the length is passed along.
    Rez->setText(QString::fromUtf8(state.data(), static_cast<qsizetype>(state.size())));
    Panel2->setVisible(verdict.reasonShown);
    // A screen reader hears the labels' names, and Qt announces a change of
    // name: the names carry what the labels show.
    Znak->setAccessibleName(kSignRole + QStringLiteral(": ") + Znak->text() +
                            QStringLiteral(" ") + Label11->text());
    Rez->setAccessibleName(kVerdictRole + QStringLiteral(": ") + Rez->text());
}

void VerdictPanel::hideVerdict()
{
    hide();
    // With the bare role restored, the next showVerdict changes the name even when the same
    // verdict comes out again.
    Znak->setAccessibleName(kSignRole);
    Rez->setAccessibleName(kVerdictRole);
}
