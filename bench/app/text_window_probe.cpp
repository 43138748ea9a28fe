// The second yardstick: a plain Qt window with what the main window has in
// kind (a menu bar, two tables with Russian text, edits with captions, a
// drop-down box, a check box and buttons), built the same way and ending as
// soon as it has been painted. What the program takes beyond it is its own.
#include "bench/app/FirstPaint.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

QTableWidget* table(int rows, QWidget* parent)
{
    auto* grid = new QTableWidget(rows, 4, parent);
    grid->setHorizontalHeaderLabels({"Обозн.", "Значение", "Ед. изм.", "Описание"});
    for (int row = 0; row < rows; ++row) {
        grid->setItem(row, 0, new QTableWidgetItem(QStringLiteral("h_кол")));
        grid->setItem(row, 1, new QTableWidgetItem(QStringLiteral("0,5")));
        grid->setItem(row, 2, new QTableWidgetItem(QStringLiteral("м")));
        grid->setItem(row, 3, new QTableWidgetItem(QStringLiteral("Высота кольца")));
    }
    return grid;
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(
        QStringLiteral("Проверка устойчивости колодца из полимерного материала на всплытие"));
    window.menuBar()->addAction(QStringLiteral("Отчет"));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("Справка"));
    help->addAction(QStringLiteral("Теория"));
    window.menuBar()->addAction(QStringLiteral("Выход"));

    auto* client = new QWidget(&window);
    auto* column = new QVBoxLayout(client);
    auto* soil = new QComboBox(client);
    soil->setEditable(true);
    soil->addItems({QStringLiteral("песок"), QStringLiteral("произвольный")});
    column->addWidget(new QLabel(QStringLiteral("Тип грунта"), client));
    column->addWidget(soil);
    column->addWidget(table(6, client));
    column->addWidget(table(9, client));
    auto* edits = new QFormLayout;
    edits->addRow(QStringLiteral("Высота колодца H"), new QLineEdit(QStringLiteral("2"), client));
    edits->addRow(QStringLiteral("Уровень грунтовых вод H0"),
                  new QLineEdit(QStringLiteral("1,5"), client));
    column->addLayout(edits);
    column->addWidget(new QCheckBox(QStringLiteral("Дополнительная масса"), client));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(new QPushButton(QStringLiteral("Расчет "), client));
    buttons->addWidget(new QPushButton(QStringLiteral("Рисунок  колодца"), client));
    column->addLayout(buttons);
    window.setCentralWidget(client);
    window.resize(830, 740);
    window.show();
    reportFirstPaintAndQuit(window);
    return app.exec();
}
