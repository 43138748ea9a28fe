#include "report/filling/ReportBuild.h"

#include "platform/DataFiles.h"
#include "report/filling/ParsedTemplate.h"
#include "report/filling/ReportFilling.h"
#include "report/rtf/RtfError.h"
#include "report/rtf/RtfReader.h"
#include "report/rtf/UndoPause.h"

#include <QFile>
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
    // One byte past the limit tells a file that is too long, also one whose
    // size the file system does not report in advance.
    const QByteArray bytes = file.read(kMaxTemplateBytes + 1);
    if (file.error() != QFileDevice::NoError)
        throw TemplateError(templateMessage(path, file.errorString()));
    if (bytes.size() > kMaxTemplateBytes) {
        throw TemplateError(templateMessage(
            path, QStringLiteral("Файл больше %1 МБ, это больше допустимого для шаблона.")
                      .arg(kMaxTemplateBytes / (1024 * 1024))));
    }
    return bytes;
}

}  // namespace

void buildReport(QTextDocument& document, const ReportInputs& source, const QString& templatePath)
{
    // Building is not an edit the user could undo: history stays off while
    // the template is loaded and filled.
    const rtf::UndoPause undoPause(document);

    loadReportTemplate(document, templatePath);
    fillReport(document, source);
}

void buildReport(QTextDocument& document, const ReportInputs& source,
                 const ParsedTemplate& parsedTemplate)
{
    const rtf::UndoPause undoPause(document);

    parsedTemplate.writeInto(document);
    fillReport(document, source);
}

void loadReportTemplate(QTextDocument& document, const QString& templatePath)
{
    document.clear();
    rtf::ReadLimits limits;
    limits.maxParagraphs = kMaxTemplateParagraphs;
    limits.maxFonts = kMaxTemplateFonts;
    // A template cut short would fill half a report.
    limits.unclosedDocument = rtf::UnclosedDocument::Refused;
    try {
        rtf::readDocument(readTemplate(templatePath), document, limits);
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
