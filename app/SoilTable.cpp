#include "app/SoilTable.h"

#include "app/GridColumns.h"
#include "app/Placement.h"
#include "app/TableControls.h"
#include "app/WindowFonts.h"
#include "calc/Presets.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QSignalBlocker>
#include <QStyleOptionViewItem>

using namespace grid_columns;

namespace {

struct SoilParameter {
    QString symbol;  // drawn in column 0
    QString suffix;  // drawn right of the symbol
    QString unit;
    QString description;
};

const QString kGamma = QStringLiteral("\u03b3");  // γ
const QString kPhi = QStringLiteral("\u03d5");    // ϕ, the phi symbol

std::array<SoilParameter, SoilTable::kParameters> soilParameters()
{
    return {{
        {kGamma, {}, QStringLiteral("кН/м^3"), QStringLiteral("объемный вес грунта")},
        {kPhi, {}, QStringLiteral("град"), QStringLiteral("угол внутр. трения зоны грунта")},
        {kPhi, QStringLiteral("0"), QStringLiteral("град"),
         QStringLiteral("угол внешн. трения зоны грунта")},
        {kPhi, QStringLiteral("'"), QStringLiteral("град"),
         QStringLiteral("угол внутр. тр. зоны ГВ")},
        {kPhi, QStringLiteral("0'"), QStringLiteral("град"),
         QStringLiteral("угол внешн. тр. зоны ГВ")},
        {kGamma, QStringLiteral("'"), QStringLiteral("кН/м^3"),
         QStringLiteral("объемный вес грунта зоны ГВ")},
    }};
}

// The symbol is asked for in "Symbol" and the suffix in "Times New Romain",
// keeping the cell's size, weight and colour. Where "Symbol" is not
// installed the cell's own face draws the Greek letter, which every
// Unicode font of the system has.
QFont faceOf(const QFont& cellFont, const QString& face)
{
    QFont font = cellFont;
    font.setFamilies(fonts::installedFirst({face}) + cellFont.families());
    return font;
}

QString sandValue(int row) { return QString::fromUtf8(calc::presets::kSandValues[row - 1]); }

}  // namespace

SoilTable::SoilTable(QWidget* panel)
{
    LabelGrunt = placement::label(panel, "LabelGrunt", QStringLiteral("Тип грунта"), {8, 24},
                                  fonts::boldFont());
    TipGrunta = table_controls::choiceBox(
        panel, "TipGrunta", {QString::fromUtf8(calc::presets::kSand), QString::fromUtf8(calc::presets::kFreeEntry)},
        {80, 16, 105, 21}, LabelGrunt);

    LabelParGr = placement::label(panel, "LabelParGr", QStringLiteral("Параметры грунта"),
                                  {8, 56}, fonts::boldFont());
    ParamGrunt = table_controls::valueGrid(panel, "ParamGrunt", kParameters, {8, 72, 393, 121},
                                           LabelParGr, &SoilTable::ParamGruntKeyPress);
    ParamGrunt->setDrawCellHandler(&SoilTable::ParamGruntDrawCell);
    const auto parameters = soilParameters();
    for (int row = 1; row <= kParameters; ++row) {
        const SoilParameter& parameter = parameters[row - 1];
        ParamGrunt->setAccessibleText(row, kSymbol, parameter.symbol + parameter.suffix);
    }
}

void SoilTable::fillInitial()
{
    ParamGrunt->setColumnWidth(kUnit, kUnitWidth);
    ParamGrunt->setColumnWidth(kDescription, kSoilDescriptionWidth);
    {
        const QSignalBlocker blocker(TipGrunta);
        TipGrunta->setCurrentIndex(Sand);
    }
    const auto header = headerTexts();
    for (int column = 0; column < InputGrid::kColumns; ++column)
        ParamGrunt->setText(0, column, header[column]);
    const auto parameters = soilParameters();
    for (int row = 1; row <= kParameters; ++row)
        ParamGrunt->setText(row, kValue, sandValue(row));
    for (int row = 1; row <= kParameters; ++row)
        ParamGrunt->setText(row, kUnit, parameters[row - 1].unit);
    for (int row = 1; row <= kParameters; ++row)
        ParamGrunt->setText(row, kDescription, parameters[row - 1].description);
}

float SoilTable::applySoilType(bool sandChosen)
{
    ParamGrunt->setEnabled(!sandChosen);
    for (int row = 1; row <= kParameters; ++row)
        ParamGrunt->setText(row, kValue, sandChosen ? sandValue(row) : QString());
    return sandChosen ? calc::presets::kSandColourFactor : calc::presets::kFreeSoilColourFactor;
}

bool SoilTable::ParamGruntKeyPress(int column, const QKeyEvent&)
{
    return discardsCharacters(column);
}

void SoilTable::ParamGruntDrawCell(QPainter& painter, const QStyleOptionViewItem& cell, int row,
                                   int column)
{
    if (column != kSymbol || row < 1 || row > kParameters)
        return;
    const SoilParameter parameter = soilParameters()[row - 1];
    painter.setPen(InputGrid::textColour(cell));

    const QRect box = cell.rect;
    const int top = box.top() + 1;
    painter.setClipRect(box);
    painter.setFont(faceOf(cell.font, QStringLiteral("Symbol")));
    painter.drawText(QRect(box.left() + 2, top, box.width() - 2, box.height() - 1),
                     Qt::AlignLeft | Qt::AlignTop, parameter.symbol);
    if (!parameter.suffix.isEmpty()) {
        painter.setFont(faceOf(cell.font, QStringLiteral("Times New Romain")));
        painter.drawText(QRect(box.left() + 11, top, box.width() - 11, box.height() - 1),
                         Qt::AlignLeft | Qt::AlignTop, parameter.suffix);
    }
}

std::array<std::string, SoilTable::kParameters> SoilTable::valueTexts() const
{
    std::array<std::string, kParameters> texts;
    for (int row = 1; row <= kParameters; ++row)
        texts[row - 1] = ParamGrunt->text(row, kValue).toStdString();
    return texts;
}
