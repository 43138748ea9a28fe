#include "app/MainMenu.h"

#include <QMenuBar>

namespace {

QAction* action(QWidget* owner, const char* name, const QString& caption)
{
    auto* action = owner->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

}  // namespace

MainMenu::MainMenu(QMenuBar* bar)
{
    bar->setObjectName(QStringLiteral("MainMenu1"));
    // "&" marks the letter underlined while Alt is held; the captions read the same.
    File = bar->addMenu(QStringLiteral("&Файл"));
    File->setObjectName(QStringLiteral("File"));
    OpenList = action(File, "OpenList", QStringLiteral("&Открыть список колодцев…"));
    ImportNetwork = action(File, "ImportNetwork", QStringLiteral("&Импорт сети (LandXML, SWMM)…"));
    SaveList = action(File, "SaveList", QStringLiteral("&Сохранить список"));
    SaveListAs = action(File, "SaveListAs", QStringLiteral("Сохранить список &как…"));
    ExportResults = action(File, "ExportResults", QStringLiteral("&Экспорт результатов…"));
    LineReport = action(File, "LineReport", QStringLiteral("О&тчет по списку"));
    for (QAction* listCommand : {SaveList, SaveListAs, ExportResults, LineReport})
        listCommand->setEnabled(false);
    recentSeparator = File->addSeparator();
    Otchet = action(bar, "Otchet", QStringLiteral("&Отчет "));
    Otchet->setEnabled(false);
    Analiz = action(bar, "Analiz", QStringLiteral("&Анализ"));
    Help = bar->addMenu(QStringLiteral("&Справка"));
    Help->setObjectName(QStringLiteral("Help"));
    N2 = action(Help, "N2", QStringLiteral("&Теория"));
    N3 = action(Help, "N3", QStringLiteral("&О программе"));
    Exit = action(bar, "Exit", QStringLiteral("&Выход"));
}
