#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(
        QStringLiteral("Проверка устойчивости колодца из полимерного материала на всплытие"));
    window.resize(838, 770);
    window.show();
    return app.exec();
}
