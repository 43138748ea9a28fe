/*
 * Builds the diameter box and the grid of characteristics and keeps the grid in step with the
 * chosen diameter. The constructor only makes the controls; fillInitial fills the catalogue that
 * applyDiameter copies from, so it comes first. diameterItem turns a choice or a typed text into
 * the item number that applyDiameter takes, and valueTexts reads back what the grid holds.
 */
#include "app/WellTable.h"

#include "app/GridColumns.h"
#include "app/Placement.h"
#include "app/TableControls.h"
#include "app/WindowFonts.h"
#include "calc/Presets.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QStringList>

using namespace grid_columns;

namespace {

// The entry at index i describes grid row i + 1, as row 0 is the header. The order must match the
// rows of the catalogue, whose values are put beside these names by the same row number.
struct Characteristic {
    const char* name;
    const char* unit;
    const char* description;
};

// Each description from row 2 on ends in two blanks.
constexpr std::array<Characteristic, WellTable::kCharacteristics> kCharacteristicsTable{{
    {"m_кин", "кг", "Масса кинеты"},
    {"m_кол", "кг", "Масса кольца  "},
    {"m_кон", "кг", "Масса конической части  "},
    {"h_кин", "м", "Высота кинеты  "},
    {"h_кол", "м", "Высота кольца  "},
    {"h_кон", "м", "Высота конической части  "},
    {"h_тел", "м", "Высота телескопа  "},
    {"D", "м", "Наружный диаметр колец и кинеты  "},
    {"d", "м", "Наружный диаметр телескопа  "},
}};

// The standard diameters, then free entry.
QStringList diameterItems()
{
    // The position in this list is the item number used by diameterItem and applyDiameter.
    // kFreeEntryItem is 3, which holds only while exactly three standard wells come before free
    // entry.
    QStringList items;
    for (const calc::presets::StandardWell& well : calc::presets::kStandardWells)
        items << QString::fromUtf8(well.diameter);
    return items << QString::fromUtf8(calc::presets::kFreeEntry);
}

}  // namespace

WellTable::WellTable(QWidget* panel)
{
    LabelDk = placement::label(panel, "LabelDk", QStringLiteral("Диаметр колодца"), {8, 216},
                               fonts::boldFont());
    Dkol = table_controls::choiceBox(panel, "Dkol", diameterItems(), {128, 208, 97, 21}, LabelDk);
    RazmerD = placement::label(panel, "RazmerD", QStringLiteral("мм"), {232, 216},
                               fonts::boldFont());

    LabelHarki = placement::label(panel, "LabelHarki",
                                  QStringLiteral("Массово-габаритные характеристики колодца "),
                                  {8, 240}, fonts::boldFont());
    HarakKol = table_controls::valueGrid(panel, "HarakKol", kCharacteristics,
                                         {8, 256, 393, 169}, LabelHarki,
                                         &WellTable::HarakKolKeyPress);
}

void WellTable::fillInitial(const InputGrid& soilGrid)
{
    {
        // The inner block ends the blocker at once, so that later changes of the box emit their
        // signals again.
        const QSignalBlocker blocker(Dkol);
        Dkol->setCurrentIndex(0);
    }
    catalogue_.fill();
    for (int row = 1; row <= kCharacteristics; ++row)
        HarakKol->setText(row, kValue, catalogue_.text(0, row));
    // Widths and header are copied once, not followed, so the soil grid must have its own before
    // this call.
    HarakKol->setColumnWidth(kUnit, soilGrid.columnWidth(kUnit));
    HarakKol->setColumnWidth(kDescription, soilGrid.columnWidth(kDescription));
    for (int column = 0; column < InputGrid::kColumns; ++column)
        HarakKol->setText(0, column, soilGrid.text(0, column));
    HarakKol->setColumnWidth(kDescription, kWellDescriptionWidth);
    for (int row = 1; row <= kCharacteristics; ++row) {
        const Characteristic& c = kCharacteristicsTable[row - 1];
        HarakKol->setText(row, kSymbol, QString::fromUtf8(c.name));
        HarakKol->setText(row, kUnit, QString::fromUtf8(c.unit));
        HarakKol->setText(row, kDescription, QString::fromUtf8(c.description));
    }
}

int WellTable::diameterItem(std::optional<int> chosenItem) const
{
    if (chosenItem)
        return *chosenItem;
    // The text must match an item exactly: "800" gives the item that reads so, while "800 " with a
    // trailing blank gives free entry.
    const QString typed = Dkol->currentText();
    for (int item = 0; item < WellCatalogue::kStandardWells; ++item) {
        if (typed == Dkol->itemText(item))
            return item;
    }
    return kFreeEntryItem;
}

void WellTable::applyDiameter(int item)
{
    // Any number outside the standard wells counts as free entry, including the -1 a QComboBox
    // gives when nothing is chosen. Either way the value column is overwritten, so values typed
    // before are lost, even when free entry is applied a second time.
    const bool standard = item >= 0 && item < WellCatalogue::kStandardWells;
    HarakKol->setEnabled(!standard);
    for (int row = 1; row <= kCharacteristics; ++row)
        HarakKol->setText(row, kValue, standard ? catalogue_.text(item, row) : QString());
}

// The column alone decides; the key is not looked at. Being static, it can be handed to valueGrid
// as a plain function pointer.
bool WellTable::HarakKolKeyPress(int column, const QKeyEvent&)
{
    return discardsCharacters(column);
}

std::array<std::string, WellTable::kCharacteristics> WellTable::valueTexts() const
{
    std::array<std::string, kCharacteristics> texts;
    // Grid rows count from 1 and the array from 0. Nothing is parsed or checked here, so an empty
    // cell gives an empty string.
    for (int row = 1; row <= kCharacteristics; ++row)
        texts[row - 1] = HarakKol->text(row, kValue).toStdString();
    return texts;
}
