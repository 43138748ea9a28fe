// picture-render: turns the SVG sources of the program's pictures into what
// the programs load at run time, so that they need no SVG module. Used at
// build time only.
//
//   picture-render figure INPUT.svg OUTPUT.png
//       at the size the SVG declares (one unit, one pixel), on white: the
//       theory document's figures, since help viewers show no SVG
//   picture-render png INPUT.svg OUTPUT.png WIDTH HEIGHT
//       at WIDTH × HEIGHT pixels on transparency: the windows' pictures, made
//       once at 1× and once at 2× (name@2x.png) for HiDPI screens
//   picture-render picture INPUT.svg OUTPUT.pic
//       recorded as Qt painter commands (QPicture) in SVG units, with the
//       SVG's view box as bounds: the print logo, which must stay a vector
//       drawing at any printer resolution
//   picture-render icon INPUT.svg OUTPUT.ico SIDE...
//       a Windows icon holding the picture at each SIDE × SIDE pixels (at
//       most 256), every size stored as PNG: the programs' icon on Windows
//
// An SVG that Qt cannot read fails the build.
#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPicture>
#include <QSvgRenderer>
#include <QTextStream>

#include <vector>

namespace {

// The tool reports its own failures; Qt's remarks about the build machine's
// session (no runtime folder, no display) are no concern of a build step.
void keepSeriousMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        QTextStream(stderr) << message << '\n';
}

int fail(const QString& message)
{
    QTextStream(stderr) << "picture-render: " << message << '\n';
    return 1;
}

int usage()
{
    QTextStream(stderr) << "usage: picture-render figure INPUT.svg OUTPUT.png\n"
                           "       picture-render png INPUT.svg OUTPUT.png WIDTH HEIGHT\n"
                           "       picture-render picture INPUT.svg OUTPUT.pic\n";
    return 2;
}

QImage rendered(QSvgRenderer& renderer, QSize size, const QColor& background)
{
    const bool opaque = background.alpha() == 255;
    QImage image(size, opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied);
    image.fill(background);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        renderer.render(&painter, QRectF(QPointF(), QSizeF(size)));
    }
    return image;
}

int renderImage(QSvgRenderer& renderer, QSize size, const QColor& background, const QString& output)
{
    if (size.isEmpty())
        return fail(QStringLiteral("no size for %1").arg(output));
    if (!rendered(renderer, size, background).save(output, "PNG"))
        return fail(QStringLiteral("cannot write %1").arg(output));
    return 0;
}

int recordPicture(QSvgRenderer& renderer, const QString& output)
{
    const QRectF viewBox = renderer.viewBoxF();
    QPicture picture;
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, viewBox);
    }
    picture.setBoundingRect(viewBox.toAlignedRect());
    if (!picture.save(output))
        return fail(QStringLiteral("cannot write %1").arg(output));
    return 0;
}

void appendLittleEndian(QByteArray& bytes, quint32 value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

// The icon file: a directory of 16-byte entries, then each image as PNG.
int writeIcon(QSvgRenderer& renderer, const QStringList& sides, const QString& output)
{
    std::vector<QByteArray> images;
    std::vector<int> sizes;
    for (const QString& text : sides) {
        const int side = text.toInt();
        if (side < 1 || side > 256)
            return fail(QStringLiteral("an icon side must be 1 to 256, not %1").arg(text));
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        rendered(renderer, QSize(side, side), Qt::transparent).save(&buffer, "PNG");
        images.push_back(png);
        sizes.push_back(side);
    }
    QByteArray icon;
    appendLittleEndian(icon, 0, 2);  // reserved
    appendLittleEndian(icon, 1, 2);  // an icon, not a cursor
    appendLittleEndian(icon, static_cast<quint32>(images.size()), 2);
    quint32 offset = 6 + 16 * static_cast<quint32>(images.size());
    for (size_t i = 0; i < images.size(); ++i) {
        const quint32 side = sizes[i] == 256 ? 0 : static_cast<quint32>(sizes[i]);  // 0 is 256
        appendLittleEndian(icon, side, 1);
        appendLittleEndian(icon, side, 1);
        appendLittleEndian(icon, 0, 1);   // no palette
        appendLittleEndian(icon, 0, 1);   // reserved
        appendLittleEndian(icon, 1, 2);   // colour planes
        appendLittleEndian(icon, 32, 2);  // bits per pixel
        appendLittleEndian(icon, static_cast<quint32>(images[i].size()), 4);
        appendLittleEndian(icon, offset, 4);
        offset += static_cast<quint32>(images[i].size());
    }
    for (const QByteArray& png : images)
        icon.append(png);
    QFile file(output);
    if (!file.open(QIODevice::WriteOnly) || file.write(icon) != icon.size())
        return fail(QStringLiteral("cannot write %1").arg(output));
    return 0;
}

}  // namespace

int main(int argc, char* argv[])
{
    // A build step never opens a window, whatever the build machine has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepSeriousMessages);
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4)
        return usage();
    const QString& mode = args.at(1);
    QSvgRenderer renderer(args.at(2));
    if (!renderer.isValid())
        return fail(QStringLiteral("cannot read %1").arg(args.at(2)));

    if (mode == QLatin1String("figure") && args.size() == 4)
        return renderImage(renderer, renderer.defaultSize(), Qt::white, args.at(3));
    if (mode == QLatin1String("png") && args.size() == 6)
        return renderImage(renderer, QSize(args.at(4).toInt(), args.at(5).toInt()),
                           Qt::transparent, args.at(3));
    if (mode == QLatin1String("picture") && args.size() == 4)
        return recordPicture(renderer, args.at(3));
    if (mode == QLatin1String("icon") && args.size() >= 5)
        return writeIcon(renderer, args.mid(4), args.at(3));
    return usage();
}
