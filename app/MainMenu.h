#pragma once

class QAction;
class QMenu;
class QMenuBar;

// The main window's menu bar `MainMenu1`: "Файл" with the well list's
// commands and the lists opened last, "Отчет " (disabled until a verdict
// is shown), "Анализ" (the design answers), "Справка" with "Теория" and
// "О программе", and "Выход".
struct MainMenu {
    explicit MainMenu(QMenuBar* bar);

    QMenu* File;
    QAction* OpenList;
    QAction* ImportNetwork;
    QAction* SaveList;
    QAction* SaveListAs;
    QAction* ExportResults;
    QAction* LineReport;
    QAction* recentSeparator;  // the recent lists follow it
    QAction* Otchet;
    QAction* Analiz;
    QMenu* Help;
    QAction* N2;
    QAction* N3;
    QAction* Exit;
};
