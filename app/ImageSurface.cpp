#include "app/ImageSurface.h"

#include <QPainter>
#include <QPaintEvent>

ImageSurface::ImageSurface(QSize size, QWidget* parent)
    : QWidget(parent), image_(size, QImage::Format_RGB32)
{
    image_.fill(Qt::white);
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ImageSurface::showImage()
{
    if (size() != image_.size())
        setFixedSize(image_.size());
    update();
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
