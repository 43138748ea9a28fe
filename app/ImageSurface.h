#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

// An image the program draws on, shown at its own size (no stretching). The
// widget is always exactly as large as the image, so a scroll area around it
// scrolls over the whole drawing.
//
// A surface filled with one colour holds no pixels: the image (two megabytes
// for the well's drawing) is made when it is first asked for, so an empty
// drawing costs the program's start-up nothing.
class ImageSurface : public QWidget {
    Q_OBJECT

public:
    ImageSurface(QSize size, QWidget* parent = nullptr);

    // The drawing surface. After drawing on it, or replacing it by an image
    // of another size, call showImage() to show it.
    QImage& image();
    const QImage& image() const;

    // Fits the widget to the image's size and repaints it.
    void showImage();

    // Fills the whole image with one colour and shows it.
    void fill(const QColor& colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage& materialised() const;

    mutable QImage image_;  // null while the surface is all `blank_`
    QSize blankSize_;
    QColor blank_ = Qt::white;
};
