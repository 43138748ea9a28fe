#include "report/print/PrintLogo.h"

#include <QPainter>

const QPicture& PrintLogo::picture() const
{
    if (picture_.isNull()) {
        const bool loaded = picture_.load(QStringLiteral(":/print/logo.pic"));
        Q_ASSERT(loaded && !picture_.boundingRect().isEmpty());
        Q_UNUSED(loaded);
    }
    return picture_;
}

QSizeF PrintLogo::naturalSize() const { return picture().boundingRect().size(); }

void PrintLogo::paint(QPainter& painter, const QRectF& box) const
{
    const QSizeF natural = naturalSize();
    const QSizeF size = natural.scaled(box.size(), Qt::KeepAspectRatio);
    // A picture plays itself back enlarged by the ratio of the device's
    // resolution to its own; the box is already in device pixels.
    const QPaintDevice* device = painter.device();
    const QPicture& mark = picture();
    const qreal playbackX = qreal(device->logicalDpiX()) / mark.logicalDpiX();
    const qreal playbackY = qreal(device->logicalDpiY()) / mark.logicalDpiY();
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(size.width() / natural.width() / playbackX,
                  size.height() / natural.height() / playbackY);
    painter.drawPicture(-mark.boundingRect().topLeft(), mark);
    painter.restore();
}
