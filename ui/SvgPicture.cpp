/*
 * Rasterises an SVG file into a transparent pixmap of size times pixelRatio device pixels, which
 * svgIcon wraps as an icon.
 */
#include "ui/SvgPicture.h"

#include <QGuiApplication>
#include <QPainter>
#include <QSvgRenderer>

namespace ui {

QPixmap renderSvg(const QString& path, QSize size, qreal pixelRatio)
{
    QPixmap pixmap(size * pixelRatio);
    pixmap.setDevicePixelRatio(pixelRatio);
    pixmap.fill(Qt::transparent);
    QSvgRenderer picture(path);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // In logical units: at ratio 2, a 16×16 target covers all 32×32 device pixels.
    picture.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return pixmap;
}

QIcon svgIcon(const QString& path, QSize size)
{
    return QIcon(renderSvg(path, size, qApp ? qApp->devicePixelRatio() : 1.0));
}

}  // namespace ui
