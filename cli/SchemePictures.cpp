#include "cli/SchemePictures.h"

#include "cli/BatchColumns.h"

#include "calc/Presets.h"
#include "scheme/SchemeCommand.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageWriter>

namespace cli {

namespace {

// The window's button face on a light desktop theme.
const QColor kBackground(0xF0, 0xF0, 0xF0);

// The picture with a colour table of exactly its own colours, when it has at
// most 256 (the scheme has seven): PNG writes that several times faster and
// smaller. Otherwise the picture as it is.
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
    return indexed;
}

QByteArray pngBytes(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        throw scheme::SchemeError("не удалось сохранить рисунок в PNG: " +
                                  writer.errorString().toStdString());
    return bytes;
}

}  // namespace

SchemePictures::SchemePictures(OutputFolder& folder) : folder_(folder)
{
    style_.buttonFace = kBackground;
}

std::optional<std::string> SchemePictures::make(const RowOutcome& outcome)
{
    scheme::SchemeStyle style = style_;
    style.soilColourFactor =
        outcome.inputs->freeSoil ? calc::presets::kFreeSoilColourFactor : calc::presets::kSandColourFactor;
    QImage image(scheme::kInitialImageWidth, scheme::kInitialImageHeight, QImage::Format_RGB32);
    image.fill(style.buttonFace);
    calc::FlotationCase record;
    scheme::DrawingState drawing;
    try {
        const scheme::SchemePlan plan =
            scheme::drawSchemeFromInputs(image, record, outcome.inputs->texts, style, drawing);
        if (!plan.accepted())
            return "рисунок: " + plan.check.message;
        const QByteArray png = pngBytes(withColourTable(image));
        folder_.writeNewFile(safeFileStem(outcome.name, outcome.line), "png",
                             std::string_view(png.constData(), static_cast<size_t>(png.size())));
    } catch (const std::runtime_error& e) {
        // A conversion or floating-point error, a well too tall to draw, a
        // file that cannot be written.
        return "рисунок: " + std::string(e.what());
    }
    return std::nullopt;
}

}  // namespace cli
