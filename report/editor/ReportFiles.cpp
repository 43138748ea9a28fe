#include "report/editor/ReportFiles.h"

#include "report/rtf/DocumentLoader.h"
#include "report/rtf/RtfError.h"
#include "report/rtf/RtfWriter.h"

#include <QFile>
#include <QSaveFile>
#include <QTextDocument>

namespace reporteditor {

namespace {
FileError fileError(const char* action, const QString& path, const QString& reason)
{
    return FileError(QStringLiteral("Не удалось %1 файл «%2»: %3")
                         .arg(QString::fromUtf8(action), path, reason)
                         .toStdString());
}
}  // namespace

void saveReportFile(const QTextDocument& document, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw fileError("сохранить", path, file.errorString());
    const QByteArray rtfText = rtf::writeDocument(document);
    if (file.write(rtfText) != rtfText.size() || !file.commit())
        throw fileError("сохранить", path, file.errorString());
}

void openReportFile(const QString& path, QTextDocument& document)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw fileError("открыть", path, file.errorString());
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw fileError("прочитать", path, file.errorString());
    // Try the bytes on a scratch document first: a file that cannot be loaded
    // leaves the editor's text untouched. Reading is cheap next to the user's
    // time, so the good case simply reads again into the real document.
    try {
        QTextDocument trial;
        rtf::loadDocument(bytes, trial);
    } catch (const rtf::ReadError& error) {
        throw fileError("открыть", path, error.reason());
    }
    rtf::loadDocument(bytes, document);
}

}  // namespace reporteditor
