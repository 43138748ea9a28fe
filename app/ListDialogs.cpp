#include "app/ListDialogs.h"

#include <QFileDialog>

namespace {

const QString kCsvFilter = QStringLiteral("Таблицы CSV (*.csv);;Все файлы (*)");

std::optional<QString> chosen(const QString& path)
{
    if (path.isEmpty())
        return std::nullopt;
    return path;
}

}  // namespace

std::optional<QString> QtListDialogs::chooseListToOpen(QWidget* parent, const QString& near)
{
    return chosen(QFileDialog::getOpenFileName(parent, QStringLiteral("Открыть список колодцев"),
                                               near, kCsvFilter));
}

std::optional<QString> QtListDialogs::chooseListToSave(QWidget* parent, const QString& path)
{
    return chosen(QFileDialog::getSaveFileName(parent, QStringLiteral("Сохранить список как"),
                                               path, kCsvFilter));
}

std::optional<QString> QtListDialogs::chooseResultsFile(QWidget* parent, const QString& path)
{
    return chosen(QFileDialog::getSaveFileName(parent, QStringLiteral("Экспорт результатов"),
                                               path, kCsvFilter));
}
