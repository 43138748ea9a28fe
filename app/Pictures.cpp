#include "app/Pictures.h"

#include <QString>

namespace pictures {

// Each picture is rendered at build time at the size it is shown at, and
// again at twice that as name@2x.png, which QIcon takes on HiDPI screens.

QIcon calculator() { return QIcon(QStringLiteral(":/app/calculator.png")); }
QIcon tickedList() { return QIcon(QStringLiteral(":/app/report.png")); }
QIcon wellCutaway() { return QIcon(QStringLiteral(":/app/well.png")); }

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
