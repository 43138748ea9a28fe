#include "cli/PngFiles.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>
#include <QList>

#include <stdexcept>
#include <string>
#include <string_view>

namespace cli {

namespace {

// The picture with a colour table when it has at most 256 colours, otherwise
// the picture as it is.
QImage withColourTable(const QImage& image)
{
    constexpr qsizetype kMaxColours = 256;
    QImage indexed(image.size(), QImage::Format_Indexed8);
    QList<QRgb> colours;
    QRgb previous = 0;
    uchar previousIndex = 0;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* source = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* target = indexed.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            if (colours.isEmpty() || source[x] != previous) {
                previous = source[x];
                qsizetype index = colours.indexOf(previous);
                if (index < 0) {
                    if (colours.size() == kMaxColours)
                        return image;
                    colours.append(previous);
                    index = colours.size() - 1;
                }
                previousIndex = static_cast<uchar>(index);
            }
            target[x] = previousIndex;
        }
    }
    indexed.setColorTable(colours);
    indexed.setDotsPerMeterX(image.dotsPerMeterX());
    indexed.setDotsPerMeterY(image.dotsPerMeterY());
    return indexed;
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        throw std::runtime_error("не удалось сохранить рисунок в PNG: " +
                                 writer.errorString().toStdString());
    return bytes;
}

}  // namespace

void writeRowPicture(OutputFolder& folder, const std::string& stem, const QImage& image)
{
    const QByteArray png = pngBytes(withColourTable(image));
    folder.writeNewFile(stem, "png", std::string_view(png.constData(), static_cast<size_t>(png.size())));
}

}  // namespace cli
