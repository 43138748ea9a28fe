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

// The CRC-32 of PNG chunks (ISO 3309), of the chunk's type and data.
inline quint32 pngChunkCrc(const QByteArray& typeAndData)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : typeAndData) {
        crc ^= static_cast<quint8>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// A PNG whose header claims `width` × `height` pixels of 8-bit RGBA and
// whose data holds no pixels at all: what a reader learns of a picture before
// decoding it, and all a picture bomb needs to be.
inline QByteArray pngClaiming(int width, int height)
{
    const auto bigEndian = [](quint32 value) {
        const char bytes[] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                              static_cast<char>(value >> 8), static_cast<char>(value)};
        return QByteArray(bytes, 4);
    };
    const auto chunk = [&](const QByteArray& typeAndData) {
        return bigEndian(static_cast<quint32>(typeAndData.size() - 4)) + typeAndData +
               bigEndian(pngChunkCrc(typeAndData));
    };
    const QByteArray header = "IHDR" + bigEndian(static_cast<quint32>(width)) +
                              bigEndian(static_cast<quint32>(height)) + QByteArray("\x08\x06\0\0\0", 5);
    // The pixel data: a zlib stream of nothing.
    const QByteArray data = "IDAT" + QByteArray("\x78\x9C\x03\x00\x00\x00\x00\x01", 8);
    return QByteArray("\x89PNG\r\n\x1A\n", 8) + chunk(header) + chunk(data) + chunk("IEND");
}

}  // namespace picturetest
