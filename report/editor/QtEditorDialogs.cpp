#include "report/editor/QtEditorDialogs.h"

#include "report/editor/FontChooser.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>

namespace reporteditor {

namespace {

const QStringList kFilters{QStringLiteral("файлы формата RTF (*.rtf)"),
                           QStringLiteral("тектовые файлы ( .txt) (*.txt)"),
                           QStringLiteral("все файлы (*.*)")};

// The extension a name typed without one gets under `filter`: the filter's
// own, or for «все файлы» that of RTF, which the document is written as.
QString suffixOf(const QString& filter)
{
    static const QRegularExpression pattern(QStringLiteral("\\(\\*\\.(\\w+)\\)$"));
    const QRegularExpressionMatch match = pattern.match(filter);
    return match.hasMatch() ? match.captured(1) : QStringLiteral("rtf");
}

std::optional<QString> runFileDialog(QFileDialog& dialog, QString& lastFolder)
{
    dialog.setNameFilters(kFilters);
    dialog.selectNameFilter(kFilters.front());
    dialog.setOption(QFileDialog::ReadOnly, false);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    const QString chosen = dialog.selectedFiles().front();
    lastFolder = QFileInfo(chosen).absolutePath();
    return chosen;
}

}  // namespace

std::optional<QString> QtEditorDialogs::chooseFileToOpen(QWidget* parent)
{
    QFileDialog dialog(parent, QStringLiteral("Открыть"), lastFolder_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("rtf"));
    return runFileDialog(dialog, lastFolder_);
}

std::optional<QString> QtEditorDialogs::chooseFileToSave(QWidget* parent, const QString& fileName)
{
    QFileDialog dialog(parent, QStringLiteral("Сохранить"), lastFolder_);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The document is written as RTF whatever name or filter is chosen; a
    // name typed without an extension gets the chosen filter's.
    dialog.setDefaultSuffix(suffixOf(kFilters.front()));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(suffixOf(filter)); });
    if (!fileName.isEmpty())
        dialog.selectFile(fileName);
    return runFileDialog(dialog, lastFolder_);
}

std::optional<FontChoice> QtEditorDialogs::chooseFont(QWidget* parent, const FontChoice& current)
{
    FontChooser chooser(current, parent);
    if (chooser.exec() != QDialog::Accepted)
        return std::nullopt;
    return chooser.choice();
}

}  // namespace reporteditor
