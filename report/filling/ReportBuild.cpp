#include "ReportBuild.h"

#include "DataFiles.h"
#include "ReportFilling.h"
#include "RtfError.h"
#include "RtfReader.h"

#include <QFile>
#include <QScopeGuard>
#include <QTextDocument>

namespace reportdoc {

namespace {

std::string templateMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("Не удалось загрузить шаблон отчета «%1»: %2").arg(path, reason).toStdString();
}

QByteArray readTemplate(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw TemplateError(templateMessage(path, file.errorString()));
    return file.readAll();
}

}  // namespace

void BuildReport(QTextDocument& document, const ReportInputs& source, const QString& templatePath)
{
    // Building is not an edit the user could undo: history stays off while
    // the template is loaded and filled, and turning it off empties it.
    const bool undoWasOn = document.isUndoRedoEnabled();
    document.setUndoRedoEnabled(false);
    const auto restoreUndo = qScopeGuard([&] { document.setUndoRedoEnabled(undoWasOn); });

    LoadReportTemplate(document, templatePath);
    FillReport(document, source);
}

void LoadReportTemplate(QTextDocument& document, const QString& templatePath)
{
    document.clear();
    try {
        rtf::readDocument(readTemplate(templatePath), document);
    } catch (const rtf::ReadError& error) {
        document.clear();
        throw TemplateError(templateMessage(templatePath, error.reason()));
    }
}

QString findReportTemplate()
{
    const QString name = QString::fromLatin1(kTemplateFileName);
    const QString path = datafiles::find(name);
    if (path.isEmpty()) {
        throw TemplateError(
            QStringLiteral("Не найден шаблон отчета «%1»: его нет ни в рабочей папке, ни рядом с "
                           "программой, ни в папке её данных")
                .arg(name)
                .toStdString());
    }
    return path;
}

}  // namespace reportdoc
