// theory-figure: renders one SVG figure of the theory document into a PNG,
// because help viewers do not show SVG. Used at build time only.
//
//   theory-figure INPUT.svg OUTPUT.png
//
// The picture keeps the size the SVG declares (one SVG unit, one pixel) and
// is painted on white. An SVG that Qt cannot read fails the build.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextStream>

namespace {
// The tool reports its own failures; Qt's remarks about the build machine's
// session (no runtime folder, no display) are no concern of a build step.
void keepSeriousMessages(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type == QtCriticalMsg || type == QtFatalMsg)
        QTextStream(stderr) << message << '\n';
}
}  // namespace

int main(int argc, char* argv[])
{
    // A build step never opens a window, whatever the build machine has.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(keepSeriousMessages);
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        err << "usage: theory-figure INPUT.svg OUTPUT.png\n";
        return 2;
    }
    QSvgRenderer renderer(args.at(1));
    if (!renderer.isValid()) {
        err << "theory-figure: cannot read " << args.at(1) << '\n';
        return 1;
    }
    const QSize size = renderer.defaultSize();
    if (size.isEmpty()) {
        err << "theory-figure: " << args.at(1) << " declares no size\n";
        return 1;
    }
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        renderer.render(&painter);
    }
    if (!image.save(args.at(2), "PNG")) {
        err << "theory-figure: cannot write " << args.at(2) << '\n';
        return 1;
    }
    return 0;
}
