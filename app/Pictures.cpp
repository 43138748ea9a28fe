#include "Pictures.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace pictures {

namespace {

// Renders the SVG straight through QtSvg: no image or icon plugin has to be
// looked for and loaded at start-up.
QPixmap render(const QString& path, QSize size, qreal pixelRatio)
{
    QPixmap pixmap(size * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer picture(path);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    picture.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QIcon icon(const QString& path, QSize size)
{
    return QIcon(render(path, size, qApp ? qApp->devicePixelRatio() : 1.0));
}

}  // namespace

QIcon calculator() { return icon(QStringLiteral(":/app/calculator.svg"), kButtonPictureSize); }
QIcon tickedList() { return icon(QStringLiteral(":/app/report.svg"), kButtonPictureSize); }
QIcon wellCutaway() { return icon(QStringLiteral(":/app/well.svg"), kWellPictureSize); }

QIcon applicationIcon()
{
    QIcon icon;
    for (int side : {16, 24, 32, 48, 64})
        icon.addPixmap(render(QStringLiteral(":/app/icon.svg"), {side, side}, 1.0));
    return icon;
}

QPixmap aboutBanner(qreal pixelRatio)
{
    return render(QStringLiteral(":/app/banner.svg"), kBannerSize, pixelRatio);
}

}  // namespace pictures
