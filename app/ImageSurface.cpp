#include "ImageSurface.h"

#include <QPainter>
#include <QPaintEvent>

#include <utility>

ImageSurface::ImageSurface(QSize size, QWidget* parent)
    : QWidget(parent), image_(size, QImage::Format_RGB32)
{
    image_.fill(Qt::white);
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

bool ImageSurface::setImageHeight(int height, const QColor& fill)
{
    if (height == image_.height() || height <= 0)
        return true;
    QImage resized(image_.width(), height, QImage::Format_RGB32);
    if (resized.isNull())
        return false;
    resized.fill(fill);
    QPainter painter(&resized);
    painter.drawImage(0, 0, image_);
    painter.end();
    image_ = std::move(resized);
    setFixedSize(image_.size());
    update();
    return true;
}

void ImageSurface::fill(const QColor& colour)
{
    image_.fill(colour);
    update();
}

void ImageSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.drawImage(event->rect(), image_, event->rect());
}
