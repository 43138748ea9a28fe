#include "app/Pictures.h"

#include "ui/SvgPicture.h"

namespace pictures {

QIcon calculator() { return ui::svgIcon(QStringLiteral(":/app/calculator.svg"), kButtonPictureSize); }
QIcon tickedList() { return ui::svgIcon(QStringLiteral(":/app/report.svg"), kButtonPictureSize); }
QIcon wellCutaway() { return ui::svgIcon(QStringLiteral(":/app/well.svg"), kWellPictureSize); }

QIcon applicationIcon()
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64})
        icon.addPixmap(ui::renderSvg(QStringLiteral(":/app/icon.svg"), {side, side}, 1.0));
    return icon;
}

QPixmap aboutBanner(qreal pixelRatio)
{
    return ui::renderSvg(QStringLiteral(":/app/banner.svg"), kBannerSize, pixelRatio);
}

}  // namespace pictures
