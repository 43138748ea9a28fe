#include "app/Pictures.h"

#include "ui/PictureFileIcon.h"

#include <QString>

namespace pictures {

// Each picture is rendered at build time at the size it is shown at, and
// again at twice that as name@2x.png for HiDPI screens. The buttons' pictures
// are read when a button is first painted, and only at the screen's scale.

QIcon calculator()
{
    return ui::pictureFileIcon(QStringLiteral(":/app/calculator.png"), kButtonPictureSize);
}

QIcon tickedList()
{
    return ui::pictureFileIcon(QStringLiteral(":/app/report.png"), kButtonPictureSize);
}

QIcon wellCutaway()
{
    return ui::pictureFileIcon(QStringLiteral(":/app/well.png"), kWellPictureSize);
}

QIcon applicationIcon()
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64})
        icon.addFile(QStringLiteral(":/app/icon-%1.png").arg(side));
    return icon;
}

QPixmap aboutBanner(qreal pixelRatio)
{
    const bool sharp = pixelRatio > 1;
    QPixmap banner(sharp ? QStringLiteral(":/app/banner@2x.png")
                         : QStringLiteral(":/app/banner.png"));
    banner.setDevicePixelRatio(sharp ? 2.0 : 1.0);
    return banner;
}

}  // namespace pictures
