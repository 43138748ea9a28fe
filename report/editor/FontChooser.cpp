#include "report/editor/FontChooser.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace reporteditor {

FontChooser::FontChooser(const FontChoice& current, QWidget* parent)
    : QDialog(parent), fonts_(new QFontDialog(current.font, this)),
      colourButton_(new QToolButton(this)), colour_(current.colour)
{
    setWindowTitle(QStringLiteral("Шрифт"));
    // The font dialog is used as a panel of this dialog; its buttons are ours.
    fonts_->setOptions(QFontDialog::NoButtons);
    fonts_->setWindowFlags(Qt::Widget);

    auto* colourLabel = new QLabel(QStringLiteral("&Цвет:"), this);
    colourLabel->setBuddy(colourButton_);
    colourButton_->setAccessibleName(QStringLiteral("Цвет"));
    colourButton_->setIconSize(QSize(32, 14));
    connect(colourButton_, &QToolButton::clicked, this, &FontChooser::chooseColour);
    showColour();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* colourRow = new QHBoxLayout;
    colourRow->addWidget(colourLabel);
    colourRow->addWidget(colourButton_);
    colourRow->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(fonts_);
    layout->addLayout(colourRow);
    layout->addWidget(buttons);
}

FontChoice FontChooser::choice() const { return {fonts_->currentFont(), colour_}; }

void FontChooser::chooseColour()
{
    const QColor chosen = QColorDialog::getColor(colour_, this, QStringLiteral("Цвет текста"));
    if (chosen.isValid()) {
        colour_ = chosen;
        showColour();
    }
}

void FontChooser::showColour()
{
    QPixmap swatch(colourButton_->iconSize());
    swatch.fill(colour_.isValid() ? colour_ : QColor(Qt::black));
    QPainter(&swatch).drawRect(swatch.rect().adjusted(0, 0, -1, -1));
    colourButton_->setIcon(swatch);
}

}  // namespace reporteditor
