#pragma once

#include "report/rtf/DocumentPictures.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QSizeF>
#include <QTextBlock>
#include <QTextDocument>

#include <vector>

// Pictures in report documents, for the tests of the RTF codec and the
// report window (which link flotation_rtf).
namespace picturetest {

// An image whose every pixel differs from its neighbours, half transparent
// in its right half: a picture that comes back changed is seen.
inline QImage samplePicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, qRgba(x * 7 % 256, y * 13 % 256, (x + y) % 256,
                                       x < width / 2 ? 255 : 128));
    }
    return image;
}

inline QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

struct ShownPicture {
    QImage image;  // in Format_ARGB32, for comparing pixels
    QSizeF size;   // in document units
};

// Every picture of the document in order, as the layout shows it.
inline std::vector<ShownPicture> shownPictures(const QTextDocument& document)
{
    std::vector<ShownPicture> pictures;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            const QTextImageFormat format = fragment.charFormat().toImageFormat();
            const QImage image = rtf::pictureImage(document, format);
            for (const QChar c : fragment.text()) {
                if (c == QChar::ObjectReplacementCharacter)
                    pictures.push_back({image.convertToFormat(QImage::Format_ARGB32),
                                        rtf::pictureSize(image, format)});
            }
        }
    }
    return pictures;
}

}  // namespace picturetest
