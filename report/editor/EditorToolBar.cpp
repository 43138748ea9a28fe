#include "report/editor/EditorToolBar.h"

#include "ui/EnterPressesButton.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QToolBar>
#include <QToolButton>

// Outside any namespace, as Qt requires.

namespace reporteditor {

namespace {

constexpr QSize kPictureSize{16, 16};
constexpr int kButtonWidth = 39;

constexpr char kPictureProperty[] = "picture";

// A button of the bar. `hint` holds the tooltip, then after a bar the long
// description, which the window does not show.
QAction* addButton(QToolBar& bar, const char* name, const char* picture, const char* hint)
{
    const QString tooltip = QString::fromUtf8(hint).section(QLatin1Char('|'), 0, 0).trimmed();
    auto* action = new QAction(tooltip, &bar);
    action->setProperty(kPictureProperty, QLatin1String(picture));
    action->setObjectName(QLatin1String(name));
    action->setToolTip(tooltip);
    bar.addAction(action);
    auto* button = qobject_cast<QToolButton*>(bar.widgetForAction(action));
    ui::pressOnEnter(*button);
    button->setObjectName(QLatin1String(name));
    button->setAccessibleName(tooltip);
    button->setMinimumWidth(kButtonWidth);
    return action;
}

}  // namespace

EditorActions buildEditorToolBar(QToolBar& bar)
{
    bar.setIconSize(kPictureSize);
    EditorActions a{};
    a.TBCreate = addButton(bar, "TBCreate", "new", "Cоздать|Создание нового документа");
    a.TBOpen = addButton(bar, "TBOpen", "open", "Открыть| Загрузка документа из файла");
    a.MSave = addButton(bar, "MSave", "save", "Сохранить|Сохранение документа в файле");
    a.TBPrint = addButton(bar, "TBPrint", "print", "Печать| Печать текущего документа");
    a.ToolButton1 = addButton(bar, "ToolButton1", "preview", "Предварительный просмотр");
    bar.addSeparator();
    a.TBCut = addButton(bar, "TBCut", "cut", "Вырезать|Вырезание выделенного текста в Clipboard");
    a.TBCopy =
        addButton(bar, "TBCopy", "copy", "Копировать|Копирование выделенного текста в Clipboard");
    a.TBPaste = addButton(bar, "TBPaste", "paste", "Вставить| Вставить из Clipboard");
    a.EditUndo1 = addButton(bar, "TBUndo", "undo", "Undo|Reverts the last action");
    a.EditUndo1->setObjectName(QStringLiteral("EditUndo1"));
    a.EditUndo1->setText(QStringLiteral("&Undo"));
    a.EditUndo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    a.EditUndo1->setShortcutContext(Qt::WindowShortcut);
    bar.addSeparator();
    a.TBFont = addButton(bar, "TBFont", "font", "Шрифт|Выбор атрибутов шрифта");
    bar.addSeparator();
    a.TBLeft = addButton(bar, "TBLeft", "align-left", "Влево|Выравниваение абзаца влево");
    a.TBCenter =
        addButton(bar, "TBCenter", "align-center", "По центру|Выравнивание абзаца по центру");
    a.TBRight = addButton(bar, "TBRight", "align-right", "Вправо|Выравнивание абзаца вправо");

    a.alignment = new QActionGroup(&bar);
    a.alignment->setExclusive(true);
    for (QAction* action : {a.TBLeft, a.TBCenter, a.TBRight}) {
        action->setCheckable(true);
        a.alignment->addAction(action);
    }
    a.TBLeft->setChecked(true);
    return a;
}

void loadEditorPictures(const EditorActions& a)
{
    for (QAction* action : {a.TBCreate, a.TBOpen, a.MSave, a.TBPrint, a.ToolButton1, a.TBCut,
                            a.TBCopy, a.TBPaste, a.EditUndo1, a.TBFont, a.TBLeft, a.TBCenter,
                            a.TBRight}) {
        const QString picture = action->property(kPictureProperty).toString();
        action->setIcon(QIcon(QStringLiteral(":/report-editor/%1.png").arg(picture)));
    }
}

}  // namespace reporteditor
