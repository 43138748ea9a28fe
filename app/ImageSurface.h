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

    // The drawing surface. After drawing on it, call update() to show it.
    QImage& image() { return image_; }
    const QImage& image() const { return image_; }

    // Makes the image taller or shorter, keeping what is drawn at the top;
    // a new part is filled with `fill`. False, and the image as it was, when
    // the memory for the new image cannot be had.
    [[nodiscard]] bool setImageHeight(int height, const QColor& fill);

    // Fills the whole image with one colour and shows it.
    void fill(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage image_;
};
