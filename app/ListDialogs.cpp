#include "app/ListDialogs.h"

#include "app/NetworkImportDialog.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>

namespace {

const QString kCsvFilter = QStringLiteral("Таблицы CSV (*.csv)");
const QString kWorkbookFilter = QStringLiteral("Книги Excel (*.xlsx)");
const QString kAllFilesFilter = QStringLiteral("Все файлы (*)");

std::optional<QString> chosen(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

// A save dialog offering both table formats, the one of `path` first; the
// name gets the chosen format's extension when the user typed none.
std::optional<QString> chooseTableToSave(QWidget* parent, const QString& caption,
                                         const QString& path)
{
    const bool workbook = path.endsWith(QStringLiteral(".xlsx"), Qt::CaseInsensitive);
    const QString filters = workbook ? kWorkbookFilter + QStringLiteral(";;") + kCsvFilter
                                     : kCsvFilter + QStringLiteral(";;") + kWorkbookFilter;
    QString filter;
    QString name = QFileDialog::getSaveFileName(parent, caption, path, filters, &filter);
    if (!name.isEmpty() && QFileInfo(name).suffix().isEmpty())
        name += filter == kWorkbookFilter ? QStringLiteral(".xlsx") : QStringLiteral(".csv");
    return chosen(name);
}

}  // namespace

std::optional<QString> QtListDialogs::chooseListToOpen(QWidget* parent, const QString& near)
{
    const QString filters = QStringLiteral("Списки колодцев (*.csv *.xlsx);;") + kCsvFilter +
                            QStringLiteral(";;") + kWorkbookFilter + QStringLiteral(";;") +
                            kAllFilesFilter;
    return chosen(QFileDialog::getOpenFileName(parent, QStringLiteral("Открыть список колодцев"),
                                               near, filters));
}

std::optional<QString> QtListDialogs::chooseSheet(QWidget* parent, const QString& book,
                                                  const QStringList& sheets)
{
    bool accepted = false;
    const QString sheet = QInputDialog::getItem(
        parent, QStringLiteral("Выбор листа"),
        QStringLiteral("Лист книги «%1» со списком колодцев:").arg(QFileInfo(book).fileName()),
        sheets, 0, false, &accepted);
    if (!accepted)
        return std::nullopt;
    return sheet;
}

std::optional<QString> QtListDialogs::chooseListToSave(QWidget* parent, const QString& path)
{
    return chooseTableToSave(parent, QStringLiteral("Сохранить список как"), path);
}

std::optional<QString> QtListDialogs::chooseResultsFile(QWidget* parent, const QString& path)
{
    return chooseTableToSave(parent, QStringLiteral("Экспорт результатов"), path);
}

std::optional<QString> QtListDialogs::chooseNetworkToImport(QWidget* parent, const QString& near)
{
    const QString filters =
        QStringLiteral("Сети (*.xml *.landxml *.inp);;LandXML (*.xml *.landxml);;SWMM (*.inp);;") +
        kAllFilesFilter;
    return chosen(QFileDialog::getOpenFileName(parent, QStringLiteral("Импорт сети"), near, filters));
}

std::optional<QString> QtListDialogs::askGroundwaterElevation(QWidget* parent, const QString& file,
                                                              const QString& found)
{
    NetworkImportDialog dialog(QFileInfo(file).fileName(), found, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.groundwaterElevation();
}
