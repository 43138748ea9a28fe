// The yardstick: a bare QMainWindow of the same size and caption, built the
// same way, ending as soon as it has been painted.
#include "bench/app/FirstPaint.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(
        QStringLiteral("Проверка устойчивости колодца из полимерного материала на всплытие"));
    window.resize(830, 740);
    window.show();
    reportFirstPaintAndQuit(window);
    return app.exec();
}
