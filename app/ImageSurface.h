#pragma once

#include <QImage>
#include <QWidget>

// An image the program draws on, shown at its own size (no stretching). The
// widget is always exactly as large as the image, so a scroll area around it
// scrolls over the whole drawing.
class ImageSurface : public QWidget {
    Q_OBJECT

public:
    ImageSurface(QSize size, QWidget* parent = nullptr);

    // The drawing surface. After drawing on it, or replacing it by an image
    // of another size, call showImage() to show it.
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

    // Fits the widget to the image's size and repaints it.
    void showImage();

    // Fills the whole image with one colour and shows it.
    void fill(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};
