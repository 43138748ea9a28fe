#include "app/ImageSurface.h"

#include <QPainter>
#include <QPaintEvent>

ImageSurface::ImageSurface(QSize size, QWidget* parent) : QWidget(parent), blankSize_(size)
{
    setFixedSize(size);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage& ImageSurface::materialised() const
{
    if (image_.isNull()) {
        image_ = QImage(blankSize_, QImage::Format_RGB32);
        image_.fill(blank_);
    }
    return image_;
}

QImage& ImageSurface::image() { return materialised(); }

const QImage& ImageSurface::image() const { return materialised(); }

void ImageSurface::showImage()
{
    const QSize shown = image_.isNull() ? blankSize_ : image_.size();
    if (size() != shown)
        setFixedSize(shown);
    update();
}

void ImageSurface::fill(const QColor& colour)
{
    blank_ = colour;
    if (!image_.isNull()) {
        blankSize_ = image_.size();
        image_ = QImage();
    }
    update();
}

void ImageSurface::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (image_.isNull())
        painter.fillRect(event->rect(), blank_);
    else
        painter.drawImage(event->rect(), image_, event->rect());
}
