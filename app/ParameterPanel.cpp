#include "app/ParameterPanel.h"

#include "app/Placement.h"
#include "app/WindowFonts.h"
#include "calc/Presets.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

constexpr int kLabelSpacing = 3;

QLineEdit* edit(QWidget* parent, const char* name, const QString& text, QRect place)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setGeometry(place);
    return edit;
}

// The caption of an edit: bold, beside it, named after it, carrying the
// edit's hint; it is what a screen reader calls the edit.
QLabel* caption(QWidget* parent, QLineEdit* edit, const QString& text, const QString& hint,
                bool onTheLeft)
{
    QLabel* label = placement::label(parent, "", text, {}, fonts::boldFont());
    label->setObjectName(edit->objectName() + QStringLiteral("Label"));
    label->setToolTip(hint);
    label->setBuddy(edit);
    placement::beside(label, edit, kLabelSpacing, onTheLeft);
    return label;
}

}  // namespace

ParameterPanel::ParameterPanel(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("PanelParam"));
    // A raised inner and a lowered outer bevel: an etched frame.
    setFrameStyle(QFrame::Box | QFrame::Sunken);
    setGeometry(16, 432, 249, 89);

    Hkol = edit(this, "Hkol", QString::fromUtf8(calc::presets::kInitialWellHeight), {176, 12, 41, 21});
    HkolLabel = caption(this, Hkol, QStringLiteral("Высота колодца"), QStringLiteral("H"), true);
    Hkol->setAccessibleName(HkolLabel->text());
    razm = placement::label(this, "razm", QStringLiteral("(м)"), {221, 20}, fonts::boldFont());

    UGV = edit(this, "UGV", QString::fromUtf8(calc::presets::kInitialWaterLevel), {176, 36, 41, 21});
    UGVLabel = caption(this, UGV, QStringLiteral("Уровень грунтовых вод"), QStringLiteral("H0"),
                       true);
    UGV->setAccessibleName(UGVLabel->text());
    Label7 = placement::label(this, "Label7", QStringLiteral("(м)"), {221, 44}, fonts::boldFont());

    CheckDopM = new QCheckBox(QStringLiteral("Дополнительная масса"), this);
    CheckDopM->setObjectName(QStringLiteral("CheckDopM"));
    CheckDopM->setFont(fonts::boldFont());
    CheckDopM->setGeometry(8, 64, 161, 17);
    CheckDopM->setToolTip(QStringLiteral("m_доп"));
    CheckDopM->setAccessibleName(CheckDopM->text());

    Dop_m = edit(this, "Dop_m", QStringLiteral("0"), {176, 60, 41, 21});
    Dop_mLabel = caption(this, Dop_m, QStringLiteral("(кг)"), QString(), false);
    Dop_m->setAccessibleName(CheckDopM->text() + QLatin1Char(' ') + Dop_mLabel->text());
    showExtraMass(false);

    setTabOrder(Hkol, UGV);
    setTabOrder(UGV, Dop_m);
    setTabOrder(Dop_m, CheckDopM);
}

void ParameterPanel::showExtraMass(bool shown)
{
    Dop_m->setVisible(shown);
    Dop_mLabel->setVisible(shown);
}
